#include "mimicor/engine/TwinkleEffect.h"

#include "mimicor/reader/ScreenColor.h"

namespace mimicor::engine {

int TwinkleEffect::step(EffectContext &context)
{
    if (!m_started) {
        m_started = true;
        m_page = AreaDots(m_area.rect());
        if (firstLineEmpty()) {
            m_page.readShown(context.screen);
            setHoldCount(ShortHoldTicks);
        } else {
            clearArea(context.buffer);
            drawPage(context.buffer);
            m_page.copyFrom(context.buffer);
            if (holdCount() <= 1)
                setHoldCount(ShortHoldTicks);
        }
        m_shown = m_page;
    }
    const bool last = m_tickCount + 1 >= m_holdCount;
    showTwinkled(context, last ? -1 : m_tickCount / 2);
    return holdStep(context);
}

// phase -1: no dark dots.
void TwinkleEffect::showTwinkled(EffectContext &context, int phase)
{
    const QRect &area = m_page.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int dark = phase < 0 ? -1 : DarkColumns[(phase + y - area.top()) % 4];
        for (int x = area.left(); x <= area.right(); ++x)
            m_shown.set(x, y, (x - area.left()) % 4 == dark ? OffColor : m_page.at(x, y));
    }
    m_shown.show(context.screen);
}

} // namespace mimicor::engine
