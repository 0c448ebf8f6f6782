#include "mimicor/screen/ColorTables.h"

#include "mimicor/reader/ScreenColor.h"

namespace mimicor::screen {

namespace {
constexpr std::array<quint16, 8> BaseColors{0x7C00, 0x03E0, 0x7EE0, 0x5C00, 0x02E0, 0x5DE0, 0x7DE0, 0x7FE0};
}

std::array<quint16, 9> DisplayColorTable(int colorCount)
{
    const int c = UsableColorCount(colorCount);
    std::array<quint16, 9> table{};
    table[0] = OffColor;
    for (int i = 1; i <= 8; ++i) {
        int k = i;
        if (k > c)
            k = i - c;
        if (k > c)
            k = c;
        table[i] = BaseColors[k - 1];
    }
    return table;
}

std::array<quint16, 8> RainbowTable(int colorCount)
{
    if (colorCount < 9)
        return {0x7C00, 0x5C00, 0x7EE0, 0x03E0, 0x02E0, 0x5DE0, 0x7DE0, 0x7FE0};
    return {0x7C00, 0x7DE0, 0x7FE0, 0x03E0, 0x03FF, 0x001F, 0x3DFF, 0x7C1F};
}

} // namespace mimicor::screen
