#include "mimicor/engine/FlashEffect.h"

#include "mimicor/screen/SignScreen.h"

namespace mimicor::engine {

void FlashEffect::keepShown(EffectContext &context)
{
    context.screen.flashDots(m_area.left, m_area.top, m_area.width, m_area.height);
    setHoldCount(FlashShownTicks);
}

} // namespace mimicor::engine
