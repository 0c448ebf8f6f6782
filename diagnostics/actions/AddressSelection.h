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
    // "FF", a command or write once to "00". Selected Addresses: the first gNumberOfAdrs
    // entries of the text; a count beyond the entries the text holds ends the walk at its
    // last entry, never reading outside the text.
    enum class Kind { Read, Command };
    QList<QByteArray> walk(Kind kind) const;

    // The entries the text holds.
    qsizetype entryCount() const;
};

// The selection of the running program.
AddressSelection &addressSelection();

} // namespace diagnostics
