#pragma once

#include "platform/ProfileFile.h"

#include <QList>
#include <QString>

namespace quillpad::insert {

// The string files the outside ticker program offers for display, from its kelt.ini in the
// program's folder: section "Tarselink Editor", keys "StringFile_<n>_Selected", "_Name" and
// "_Label" for n = 1, 2, ... up to the first empty "Selected".
class TickerSymbols {
public:
    static constexpr char FileName[] = "kelt.ini";
    // The longest value read; the rest of a longer one is left out.
    static constexpr qsizetype ValueLength = 63;

    struct Symbol {
        QString name; // as the list shows it
        char label;   // the string file's label
        friend bool operator==(const Symbol &, const Symbol &) = default;
    };

    // The string files the user chose: "Selected" beginning with "1", a name, and a label.
    static QList<Symbol> read(const platform::ProfileFile::Snapshot &file);
    // kelt.ini of the folder; none when it is missing.
    static QList<Symbol> inFolder(const QString &programFolder);
};

} // namespace quillpad::insert
