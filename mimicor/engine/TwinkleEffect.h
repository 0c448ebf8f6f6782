#pragma once

#include "mimicor/engine/AreaDots.h"
#include "mimicor/engine/PageEffect.h"

#include <array>

namespace mimicor::engine {

// Holds the page (or, when the first line is empty, what is shown) with every fourth dot of
// each row dark, the dark columns wandering every second tick; the last tick shows all dots.
class TwinkleEffect : public PageEffect {
public:
    // The dark column of row i, within each group of 4, is DarkColumns[(phase + i) % 4].
    static constexpr std::array<int, 4> DarkColumns{0, 3, 2, 1};
    static constexpr int ShortHoldTicks = 100;

    int step(EffectContext &context) override;

private:
    void showTwinkled(EffectContext &context, int phase);

    bool m_started = false;
    AreaDots m_page;
    AreaDots m_shown;
};

} // namespace mimicor::engine
