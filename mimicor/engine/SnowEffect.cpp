#include "mimicor/engine/SnowEffect.h"

#include "mimicor/engine/SparkleEffect.h"
#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/FrameBuffer.h"

#include <algorithm>

namespace mimicor::engine {

namespace {
// The place of a column (modulo 8) in the order the columns of a row enter.
int entryGroup(int column)
{
    const auto &order = SparkleEffect::ColumnOrder;
    return int(std::find(order.begin(), order.end(), column % 8) - order.begin());
}
} // namespace

SnowEffect::SnowEffect() : TransitionEffect(3)
{
}

void SnowEffect::prepare(EffectContext &context)
{
    m_before = AreaDots(m_area.rect());
    m_before.readShown(context.screen);
    m_shown = m_before;
    TransitionEffect::prepare(context);
}

int SnowEffect::fallenTo(int row, int group, int moves) const
{
    // Rows enter from the bottom one, eight moves each.
    const int bottom = m_area.top + m_area.height - 1;
    const int entered = 8 * (bottom - row) + group;
    if (moves <= entered)
        return -1;
    return std::min(m_area.top + moves - 1 - entered, row);
}

bool SnowEffect::move(EffectContext &context)
{
    const int done = m_moved++;
    const int bottom = m_area.top + m_area.height - 1;
    // Only rows that have started entering can have dots in the air.
    const int highestEntered = std::max(m_area.top, bottom - done / 8);
    int lowestChanged = m_area.top;
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = bottom; row >= highestEntered; --row) {
            for (int x = m_area.left; x < m_area.left + m_area.width; ++x) {
                const int group = entryGroup(x - m_area.left);
                if (pass == 0) {
                    // Take falling dots away from where they were.
                    const int was = fallenTo(row, group, done);
                    if (was >= 0 && was < row)
                        m_shown.set(x, was, m_before.at(x, was));
                    continue;
                }
                const int now = fallenTo(row, group, done + 1);
                if (now < 0)
                    continue;
                const quint16 dot = context.buffer.dot(x, row);
                if (now == row)
                    m_shown.set(x, row, dot);
                else if ((dot & 0x7FFF) != OffColor)
                    m_shown.set(x, now, dot);
                if (now == row && fallenTo(row, group, done) == row)
                    continue; // landed before
                lowestChanged = std::max(lowestChanged, now);
            }
        }
    }
    m_shown.show(context.screen, QRect(m_area.left, m_area.top, m_area.width, lowestChanged - m_area.top + 1));
    return m_moved < 8 * m_area.height;
}

} // namespace mimicor::engine
