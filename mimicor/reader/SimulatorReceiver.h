#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace mimicor {

class CodeSelection;
class ReplaceHandshake;
class SignStores;

// The window's handling of the job data it is handed: a replace clears the text files,
// pictures and picture names (string files stay) and parses the buffer with the engine parked;
// an add parses it while the display goes on, its files replacing stored ones of the same
// label, id or name.
class SimulatorReceiver {
public:
    enum class Result {
        Handled,
        Refused, // larger than one message of the instance channel may be; nothing changed
        NotMine, // another kind of message: the window's other handlers see to it
    };

    SimulatorReceiver(SignStores &stores, CodeSelection &selection, ReplaceHandshake *engine = nullptr);

    void setEngine(ReplaceHandshake *engine) { m_engine = engine; }

    Result onCopyData(qint32 kind, QByteArrayView data);

    // Every stored text file, then every string file, parsed again from its raw copy with
    // the selection's current capabilities (after the display has changed).
    void parseStoredFilesAgain();

private:
    SignStores &m_stores;
    CodeSelection &m_selection;
    ReplaceHandshake *m_engine;
};

} // namespace mimicor
