#pragma once

#include "mimicor/engine/PassingEffect.h"

namespace mimicor::engine {

// Text that enters at the right edge and leaves at the left, one column every 2 ticks: the
// line's elements are fed one at a time, each line followed by the area's width of blank
// columns.
class RotateEffect : public PassingEffect {
public:
    RotateEffect();

protected:
    void prepare(EffectContext &context) override;
    bool feedNext(EffectContext &context) override;

private:
    std::size_t m_element = 0;
};

} // namespace mimicor::engine
