#pragma once

#include "platform/ProfileFile.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

namespace suite::profile {

// The sign series shipped in Edseries.ini beside the programs, read only: [Series] with the keys
// "S001", "S002", ... up to the first that is missing or empty, each "name,m1,m2,m3,m4,m5,m6".
// The message editor reads the menu masks after the name; the site setup wizard copies them
// for the series it sets up.
class SeriesList {
public:
    static constexpr char FileName[] = "Edseries.ini";
    static constexpr char Section[] = "Series";
    static constexpr qsizetype MaxValueLength = 259;
    static constexpr qsizetype MaxNameLength = 159;

    // The key of the n-th series (from 1): "S001".
    static QString key(int number);
    // The values of "S001" upward (each at most MaxValueLength bytes), in key order.
    static QByteArrayList values(const platform::ProfileFile::Snapshot &file);
    // A value's name as scanf's "%[^,]" reads it: up to the first ",", cut to MaxNameLength,
    // in Windows-1252; empty (nothing read) for a value that begins with ",".
    static QString name(QByteArrayView value);
};

// The message editor's profile in the Windows folder, which the site setup wizard writes
// the chosen series into.
inline constexpr char EditorProfileFileName[] = "Quillpad.ini";

} // namespace suite::profile
