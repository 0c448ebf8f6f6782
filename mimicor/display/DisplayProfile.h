#pragma once

#include "mimicor/display/DisplayCapabilities.h"

#include "suite/profile/SimulatorDisplayList.h"

#include <QByteArray>
#include <QString>

namespace mimicor::display {

// One display in its line form "title,x,y,c,m,o,f": x, y and c decimal, the capability words
// m, o and f hexadecimal. In the list of displays x may also be -1 (a user-sized character
// display), -2 or 0 (user-sized matrix displays), with y 0.
struct DisplayProfile {
    static constexpr qsizetype MaxTitleLength = suite::profile::SimulatorDisplayList::MaxTitleLength;

    QString title;
    int x = 0;
    int y = 0;
    int colorCount = 0;
    quint32 modeMask = 0;
    quint32 optionMask = 0;
    quint32 fontMask = 0;

    // Read as scanf reads "%[^,],%d,%d,%d,%X,%X,%X" from the bytes up to the first NUL:
    // reading stops at the first item that does not match, and that item and all after it
    // are 0 (an empty title leaves every item 0). The title is cut to MaxTitleLength.
    static DisplayProfile parse(QByteArrayView line);

    // "%s,%d,%d,%d,%X,%X,%X", the title in Windows-1252.
    QByteArray text() const;

    // The display to show: columns, rows and colour count at least 1, since a display
    // without rows or colours cannot be drawn and its sizes are divided by.
    DisplayProfile shown() const;

    DisplayCapabilities capabilities() const { return {y, colorCount, modeMask, optionMask, fontMask}; }

    // The bits the site manager reads back: "ExtendedMem" and "RgbDotPics".
    int extendedMem() const { return int((optionMask / 2) & 1); }
    int rgbDotPics() const { return int((optionMask / 65536) & 1); }

    friend bool operator==(const DisplayProfile &, const DisplayProfile &) = default;
};

} // namespace mimicor::display
