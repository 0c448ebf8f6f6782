#pragma once

#include "mimicor/engine/TransitionEffect.h"

namespace mimicor::engine {

// The new page is revealed like a clock hand sweeping from 12 o'clock clockwise: 10 degrees at
// once, then 10 degrees more every 3 ticks until the full circle.
class ClockSweepEffect : public TransitionEffect {
public:
    static constexpr int DegreesPerMove = 10;

    ClockSweepEffect();

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    // Shows the dots whose direction from the centre, clockwise from straight up, lies in
    // (from, to] degrees; both are multiples of 10, so they lie in one quarter.
    void reveal(EffectContext &context, int from, int to) const;

    int m_angle = 0;
};

} // namespace mimicor::engine
