#include "mimicor/display/DisplayColor.h"

#include "mimicor/reader/ScreenColor.h"

namespace mimicor::display::DisplayColor {

namespace {

quint32 lifted(quint32 component)
{
    const quint32 top = component & 0xE0;
    return top == 0 ? 0 : top + 31;
}

quint16 packed(quint32 red, quint32 green, quint32 blue)
{
    return quint16(((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3));
}

} // namespace

quint16 fromRgb(quint32 rgb)
{
    return RgbToScreenColor(rgb);
}

quint16 random(const RandomSource &draw)
{
    for (;;) {
        const quint32 red = lifted(draw());
        const quint32 green = lifted(draw());
        const quint32 blue = lifted(draw());
        if (red >= 0x80 || green >= 0x80 || blue >= 0x80)
            return packed(red, green, blue);
    }
}

} // namespace mimicor::display::DisplayColor
