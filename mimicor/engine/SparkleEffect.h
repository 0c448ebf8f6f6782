#pragma once

#include "mimicor/engine/TransitionEffect.h"

#include <array>

namespace mimicor::engine {

// The new page appears in 8 passes 10 ticks apart: pass k shows, in row i, every eighth
// column starting at ColumnOrder[(k + i) % 8].
class SparkleEffect : public TransitionEffect {
public:
    static constexpr std::array<int, 8> ColumnOrder{0, 3, 7, 1, 5, 4, 2, 6};

    SparkleEffect();

protected:
    bool move(EffectContext &context) override;

private:
    int m_pass = 0;
};

} // namespace mimicor::engine
