#include "mimicor/engine/HoldEffect.h"

namespace mimicor::engine {

int HoldEffect::step(EffectContext &context)
{
    if (m_started)
        return holdStep(context);
    m_started = true;
    if (firstLineEmpty()) {
        keepShown(context);
        return holdStep(context);
    }
    clearArea(context.buffer);
    drawPage(context.buffer);
    showArea(context);
    return 1;
}

QuietTicks HoldEffect::quietTicks() const
{
    return m_started ? quietHoldTicks() : QuietTicks{};
}

void HoldEffect::passQuietTicks(int ticks)
{
    if (m_started)
        passHoldTicks(ticks);
}

void HoldEffect::keepShown(EffectContext &)
{
    setHoldCount(EmptyPageTicks);
}

} // namespace mimicor::engine
