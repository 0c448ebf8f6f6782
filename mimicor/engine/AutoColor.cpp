#include "mimicor/engine/AutoColor.h"

#include "mimicor/screen/ColorTables.h"
#include "mimicor/screen/RandomColor.h"

#include <QRandomGenerator>

#include <algorithm>

namespace mimicor::engine {

quint16 DrawAutoColor(QRandomGenerator &random, int colorCount, std::array<quint16, 3> &pageColors)
{
    const int c = screen::UsableColorCount(colorCount);
    const int r = int(random.bounded(quint32(c + 3)));
    const bool fullColor = c >= 9;
    if (r >= c) {
        if (fullColor) {
            for (size_t i = 0; i < pageColors.size(); ++i) {
                quint16 color = screen::RandomColor(random);
                while (std::find(pageColors.begin(), pageColors.begin() + qsizetype(i), color)
                       != pageColors.begin() + qsizetype(i))
                    color = screen::RandomColor(random);
                pageColors[i] = color;
            }
        }
        return quint16(r - c + 1);
    }
    return fullColor ? screen::RandomColor(random) : screen::DisplayColorTable(c)[size_t(r + 1)];
}

} // namespace mimicor::engine
