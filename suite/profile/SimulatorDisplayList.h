#pragma once

#include "platform/ProfileFile.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

namespace suite::profile {

// The displays the sign simulator offers, in its profile mimicor.ini (install folder):
// [Displays] with the keys "D001", "D002", ..., each a line "title,x,y,c,m,o,f". The
// simulator reads them whole and adds to them; the site setup wizard lists their titles and
// adds the display it sets up.
class SimulatorDisplayList {
public:
    static constexpr char FileName[] = "mimicor.ini";
    static constexpr char Settings[] = "Settings";
    static constexpr char Displays[] = "Displays";
    static constexpr qsizetype MaxTitleLength = 159;

    // The key of the n-th display (from 1): "D001".
    static QString key(int number);
    // The lines of "D001" upward, up to the first key that is missing or empty.
    static QByteArrayList lines(const platform::ProfileFile::Snapshot &file);
    // A line's title as the simulator reads it: the bytes before the first NUL, up to the
    // first ",", cut to MaxTitleLength, in Windows-1252; empty for a line that begins with ",".
    static QString title(QByteArrayView line);
};

} // namespace suite::profile
