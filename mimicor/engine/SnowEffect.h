#pragma once

#include "mimicor/engine/AreaDots.h"
#include "mimicor/engine/TransitionEffect.h"

namespace mimicor::engine {

// The new page falls in like snow, from its bottom row up: every 3 ticks one eighth of the
// next row's dots enters at the top of the area and the dots already falling drop one row,
// until each lands on its own row. Falling lit dots pass over what was shown before.
class SnowEffect : public TransitionEffect {
public:
    SnowEffect();

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    // The row a dot of page row `row` and column group `group` is on after `moves` moves;
    // -1 before it enters.
    int fallenTo(int row, int group, int moves) const;

    AreaDots m_before;
    AreaDots m_shown;
    int m_moved = 0;
};

} // namespace mimicor::engine
