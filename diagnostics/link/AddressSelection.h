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
    // of the text, each the two characters before its comma; a count beyond the entries the
    // text holds ends the walk at its last entry, never reading outside the text.
    //
    // Raises error 5 (platform::RunTimeError) when one of the entries walked is shorter than
    // two characters ("1," or ","): it has no two characters of its own before its comma.
    // The whole walk is made before an action's first send, so such a list is refused before
    // anything goes out, and the action reports the error through its own handler. Entries
    // past `count` are not walked and not looked at; with All Addresses the text is not used.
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
