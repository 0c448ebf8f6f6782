#include "mimicor/engine/TransitionEffect.h"

#include <algorithm>

namespace mimicor::engine {

TransitionEffect::TransitionEffect(int ticksPerMove, bool holdsAfterwards)
    : m_ticksPerMove(std::max(1, ticksPerMove)), m_holdsAfterwards(holdsAfterwards)
{
}

void TransitionEffect::prepare(EffectContext &context)
{
    clearArea(context.buffer);
    drawPage(context.buffer);
}

int TransitionEffect::step(EffectContext &context)
{
    if (!m_prepared) {
        m_prepared = true;
        m_countdown = 1;
        prepare(context);
        return 1;
    }
    if (m_transitionOver)
        return holdStep(context);
    if (--m_countdown > 0)
        return 1;
    m_countdown = m_ticksPerMove;
    if (move(context))
        return 1;
    m_transitionOver = true;
    return m_holdsAfterwards ? 1 : 0;
}

QuietTicks TransitionEffect::quietTicks() const
{
    if (!m_prepared)
        return {};
    if (m_transitionOver)
        return m_holdsAfterwards ? quietHoldTicks() : QuietTicks{};
    return {m_countdown - 1, false};
}

void TransitionEffect::passQuietTicks(int ticks)
{
    if (m_transitionOver)
        passHoldTicks(ticks);
    else if (m_prepared)
        m_countdown -= ticks;
}

} // namespace mimicor::engine
