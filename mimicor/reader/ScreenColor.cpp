#include "mimicor/reader/ScreenColor.h"

namespace mimicor {

namespace {

quint16 fiveBits(quint32 component)
{
    quint32 kept = component & 0xE0;
    if (kept != 0)
        kept += 31;
    return quint16(kept >> 3);
}

} // namespace

quint16 RgbToScreenColor(quint32 rgb)
{
    const quint16 red = fiveBits((rgb >> 16) & 0xFF);
    const quint16 green = fiveBits((rgb >> 8) & 0xFF);
    const quint16 blue = fiveBits(rgb & 0xFF);
    if (red == 0 && green == 0 && blue == 0)
        return OffColor;
    return quint16((red << 10) | (green << 5) | blue);
}

} // namespace mimicor
