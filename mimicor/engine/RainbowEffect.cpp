#include "mimicor/engine/RainbowEffect.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/ColorTables.h"

#include <algorithm>

namespace mimicor::engine {

namespace {
constexpr quint16 FlashBit = 0x8000;
}

RainbowEffect::RainbowEffect() : TransitionEffect(TicksPerColor)
{
}

void RainbowEffect::prepare(EffectContext &context)
{
    TransitionEffect::prepare(context);
    m_colors = screen::RainbowTable(context.colorCount);
    m_page = AreaDots(m_area.rect());
    m_page.copyFrom(context.buffer);
    m_shown = m_page;
    m_steps = std::max(LeastTicks / TicksPerColor, m_area.height);
    showColored(context);
}

void RainbowEffect::showColored(EffectContext &context)
{
    const QRect &area = m_page.rect();
    // The bottom m_colorStep rows have their own colours back.
    const int ownFrom = area.bottom() + 1 - m_colorStep;
    for (int y = area.top(); y < ownFrom; ++y) {
        const quint16 color = m_colors[(m_colorStep + y - area.top()) % 8];
        for (int x = area.left(); x <= area.right(); ++x) {
            const quint16 dot = m_page.at(x, y);
            const bool lit = (dot & ~FlashBit) != OffColor;
            m_shown.set(x, y, lit ? quint16(color | (dot & FlashBit)) : dot);
        }
    }
    for (int y = std::max(ownFrom, area.top()); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            m_shown.set(x, y, m_page.at(x, y));
    m_shown.show(context.screen);
}

bool RainbowEffect::move(EffectContext &context)
{
    ++m_colorStep;
    showColored(context);
    return m_colorStep < m_steps;
}

} // namespace mimicor::engine
