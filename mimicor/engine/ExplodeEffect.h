#pragma once

#include "mimicor/engine/TransitionEffect.h"

namespace mimicor::engine {

// The page shown breaks apart from the centre: its quarters move outward, 4 columns every 2
// ticks sideways and as many rows up and down as keep pace, while the new page appears in the
// widening cross between them.
class ExplodeEffect : public TransitionEffect {
public:
    ExplodeEffect();

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    // Rows opened above and below the centre after `moves` moves.
    int openedAbove(int moves) const;
    int openedBelow(int moves) const;

    int m_moves = 1;
    int m_moved = 0;
};

} // namespace mimicor::engine
