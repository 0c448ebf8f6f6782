#include "mimicor/engine/ExplodeEffect.h"

#include "mimicor/screen/SignScreen.h"

#include <algorithm>

namespace mimicor::engine {

namespace {
constexpr int ColumnsPerMove = 4;
}

ExplodeEffect::ExplodeEffect() : TransitionEffect(2)
{
}

void ExplodeEffect::prepare(EffectContext &context)
{
    TransitionEffect::prepare(context);
    m_moves = std::max(1, (m_area.width / 2 + ColumnsPerMove - 1) / ColumnsPerMove);
}

int ExplodeEffect::openedAbove(int moves) const
{
    return moves * (m_area.height / 2) / m_moves;
}

int ExplodeEffect::openedBelow(int moves) const
{
    return moves * (m_area.height - m_area.height / 2) / m_moves;
}

bool ExplodeEffect::move(EffectContext &context)
{
    const int before = m_moved++;
    const int left = m_area.left;
    const int top = m_area.top;
    const int right = left + m_area.width;
    const int bottom = top + m_area.height;
    const int midX = left + m_area.width / 2;
    const int midY = top + m_area.height / 2;
    const int wasOpen = std::min(ColumnsPerMove * before, m_area.width / 2);
    const int open = std::min(ColumnsPerMove * m_moved, m_area.width / 2);
    const int wasAbove = openedAbove(before);
    const int above = openedAbove(m_moved);
    const int wasBelow = openedBelow(before);
    const int below = openedBelow(m_moved);
    const int sideways = open - wasOpen;

    // The quarters of the old page still shown, each moved outward.
    screen::SignScreen &screen = context.screen;
    const int leftWidth = midX - wasOpen - left;
    const int rightX = midX + wasOpen;
    const int upperHeight = midY - wasAbove - top;
    const int lowerY = midY + wasBelow;
    screen.shift(left, top, leftWidth, upperHeight, -sideways, -(above - wasAbove));
    screen.shift(rightX, top, right - rightX, upperHeight, sideways, -(above - wasAbove));
    screen.shift(left, lowerY, leftWidth, bottom - lowerY, -sideways, below - wasBelow);
    screen.shift(rightX, lowerY, right - rightX, bottom - lowerY, sideways, below - wasBelow);

    // The new page in the dots uncovered: the cross widens on each side.
    showRect(context, QRect(midX - open, top, sideways, m_area.height));
    showRect(context, QRect(midX + wasOpen, top, sideways, m_area.height));
    showRect(context, QRect(left, midY - above, m_area.width, above - wasAbove));
    showRect(context, QRect(left, midY + wasBelow, m_area.width, below - wasBelow));
    return m_moved < m_moves;
}

} // namespace mimicor::engine
