#pragma once

#include "mimicor/engine/PageEffect.h"

namespace mimicor::engine {

// An effect that prepares on its first step, then makes one move of its transition every few
// ticks until the new page is on the screen, and then holds it (or is done, for the effects
// that let the page pass through).
class TransitionEffect : public PageEffect {
public:
    int step(EffectContext &context) final;
    QuietTicks quietTicks() const final;
    void passQuietTicks(int ticks) final;

protected:
    // ticksPerMove: the ticks from one move to the next; the first move comes on the tick
    // after the preparing one.
    explicit TransitionEffect(int ticksPerMove, bool holdsAfterwards = true);

    // The first step: typically clears the area and draws the new page into the buffer.
    virtual void prepare(EffectContext &context);
    // One move; returns whether more moves follow.
    virtual bool move(EffectContext &context) = 0;

    // Changes the ticks until the move after the current one.
    void setTicksToNextMove(int ticks) { m_countdown = ticks; }
    int ticksPerMove() const { return m_ticksPerMove; }
    void setTicksPerMove(int ticks) { m_ticksPerMove = ticks; }

private:
    int m_ticksPerMove = 2;
    int m_countdown = 1;
    bool m_holdsAfterwards = true;
    bool m_prepared = false;
    bool m_transitionOver = false;
};

} // namespace mimicor::engine
