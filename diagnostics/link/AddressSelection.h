#pragma once

#include <QByteArray>
#include <QList>

namespace diagnostics {

// The signs the next action talks to: All Addresses, or the list of selected addresses
// (two upper-case hexadecimal characters and "," each: "01,02,") whose count is
// gNumberOfAdrs. The address dialog shows and edits it; every action walks it.
struct AddressSelection {
    bool allAddresses = true;
    QByteArray text;

    // The addresses an action goes through, in order. All Addresses: a read goes to "01" ..
    // "FF", a command or write once to "00". Selected Addresses: the first `count` entries
    // of the text; a count beyond the entries the text holds ends the walk at its last
    // entry, never reading outside the text.
    enum class Kind { Read, Command };
    QList<QByteArray> walk(Kind kind, qint16 count) const;

    // The entries the text holds.
    qsizetype entryCount() const;
};

// What the address dialog remembers between two showings.
struct AddressDialogState {
    // The stored selection has been read since start-up, or since the dialog was last closed
    // from its title bar; until then every opening reads it again.
    bool loaded = false;
    // The row of the type-code list on show; -1 for none.
    int typeCodeRow = -1;
};

} // namespace diagnostics
