#include "mimicor/engine/SlideEffect.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/FrameBuffer.h"
#include "mimicor/screen/SignScreen.h"

#include <algorithm>

namespace mimicor::engine {

SlideEffect::SlideEffect() : TransitionEffect(2)
{
}

int SlideEffect::firstLitColumn(const EffectContext &context) const
{
    const int right = m_area.left + m_area.width;
    for (int x = m_area.left; x < right; ++x)
        for (int y = m_area.top; y < m_area.top + m_area.height; ++y)
            if ((context.buffer.dot(x, y) & 0x7FFF) != OffColor)
                return x;
    return right;
}

void SlideEffect::prepare(EffectContext &context)
{
    TransitionEffect::prepare(context);
    m_blank.fill(OffColor, qsizetype(PieceColumns) * m_area.height);
    m_place = firstLitColumn(context);
    // The page is blank left of its first piece.
    showRect(context, QRect(m_area.left, m_area.top, m_place - m_area.left, m_area.height));
}

bool SlideEffect::move(EffectContext &context)
{
    const int right = m_area.left + m_area.width;
    if (m_place >= right)
        return false;
    const int columns = std::min(PieceColumns, right - m_place);
    if (!m_entered) {
        m_entered = true;
        m_at = right - columns;
        showBufferAt(context, QRect(m_place, m_area.top, columns, m_area.height), QPoint(m_at, m_area.top));
    } else {
        const int by = std::min(PieceColumns, m_at - m_place);
        context.screen.shift(m_place, m_area.top, right - m_place, m_area.height, -by, 0);
        context.screen.draw(right - by, m_area.top, by, m_area.height, m_blank.constData(), PieceColumns,
                            0, 0);
        m_at -= by;
    }
    if (m_at > m_place)
        return true;
    m_place += columns;
    m_entered = false;
    return m_place < right;
}

} // namespace mimicor::engine
