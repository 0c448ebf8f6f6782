#include "mimicor/screen/RandomColor.h"

#include "mimicor/reader/ScreenColor.h"

#include <QRandomGenerator>

namespace mimicor::screen {

quint16 RandomColor(QRandomGenerator &random)
{
    for (;;) {
        const quint32 rgb = random.generate() & 0xFFFFFF;
        // A component reaches 0x80 only when its top bit is set: the lift of 31 stops below.
        if (rgb & 0x808080)
            return RgbToScreenColor(rgb);
    }
}

} // namespace mimicor::screen
