#include "mimicor/engine/PassingEffect.h"

#include "mimicor/screen/SignScreen.h"

namespace mimicor::engine {

PassingEffect::PassingEffect(Qt::Orientation feed, int ticksPerMove)
    : TransitionEffect(ticksPerMove, false), m_feed(feed)
{
}

bool PassingEffect::move(EffectContext &context)
{
    if (m_feedLeft == 0 && !feedNext(context))
        return false;
    const PageArea &a = m_area;
    if (m_feed == Qt::Vertical) {
        context.screen.shift(a.left, a.top, a.width, a.height, -1, 0);
        showBufferAt(context, QRect(m_feedSource, a.top, 1, a.height), QPoint(a.left + a.width - 1, a.top));
    } else {
        context.screen.shift(a.left, a.top, a.width, a.height, 0, -1);
        showBufferAt(context, QRect(a.left, m_feedSource, a.width, 1), QPoint(a.left, a.top + a.height - 1));
    }
    ++m_feedSource;
    --m_feedLeft;
    return true;
}

} // namespace mimicor::engine
