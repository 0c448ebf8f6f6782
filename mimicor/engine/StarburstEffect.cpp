#include "mimicor/engine/StarburstEffect.h"

#include "mimicor/screen/SignScreen.h"

#include <algorithm>

namespace mimicor::engine {

StarburstEffect::StarburstEffect() : TransitionEffect(1)
{
}

int StarburstEffect::CellOrder(int step, int cells)
{
    const int h = cells / 2;
    if (step == 2 * h)
        return step;
    const bool odd = step % 2 == 1;
    if (h % 2 == 1) {
        if (odd)
            return step < h ? step : step - h;
        return step < h ? h + step : step;
    }
    if (odd)
        return step;
    return step < h ? h + step : step - h;
}

void StarburstEffect::prepare(EffectContext &context)
{
    TransitionEffect::prepare(context);
    m_large = m_area.height > 15;
    m_starWidth = m_large ? 16 : 10;
    m_cells = m_area.width < m_starWidth ? 1 : (m_area.width + m_starWidth - 1) / m_starWidth;
    if (m_large) {
        m_stars[0] = LargeStar(context.colorCount);
    } else {
        m_stars[0] = SmallStar(0, context.colorCount);
        m_stars[1] = SmallStar(1, context.colorCount);
    }
}

QRect StarburstEffect::cellRect(int cell) const
{
    const int width = std::min(m_starWidth, m_area.width);
    // A cell that would reach past the right edge ends at it.
    const int left = std::min(m_area.left + cell * m_starWidth, m_area.left + m_area.width - width);
    return QRect(left, m_area.top, width, m_area.height);
}

void StarburstEffect::drawStar(EffectContext &context, const StarPicture &star, const QRect &cell) const
{
    // Centred in the cell, cut to it.
    const QPoint at(cell.left() + (cell.width() - star.width) / 2,
                    cell.top() + (cell.height() - star.height) / 2);
    const QRect shown = QRect(at, QSize(star.width, star.height)).intersected(cell);
    if (shown.isEmpty())
        return;
    context.screen.draw(shown.x(), shown.y(), shown.width(), shown.height(), star.dots.constData(),
                        star.width, shown.x() - at.x(), shown.y() - at.y());
}

bool StarburstEffect::move(EffectContext &context)
{
    const QRect cell = cellRect(CellOrder(m_step, m_cells));
    // The large star shows once; the small one's two frames alternate every tick.
    const int starDraws = m_large ? 1 : SmallStarTicks;
    if (m_starDraws < starDraws) {
        drawStar(context, m_stars[m_large ? 0 : m_starDraws % 2], cell);
        ++m_starDraws;
        setTicksToNextMove(m_large ? LargeStarTicks : 1);
        return true;
    }
    showRect(context, cell);
    setTicksToNextMove(m_large ? LargePageTicks : SmallPageTicks);
    m_starDraws = 0;
    return ++m_step < m_cells;
}

} // namespace mimicor::engine
