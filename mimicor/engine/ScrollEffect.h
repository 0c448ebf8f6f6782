#pragma once

#include "mimicor/engine/PassingEffect.h"

namespace mimicor::engine {

// The page's lines rise through the area one row at a time, followed by blank rows until the
// text has left the top. The hold count sets the pace.
class ScrollEffect : public PassingEffect {
public:
    ScrollEffect();

    // Paced by its longest line rather than by the whole page.
    int contentMeasure() const override;

protected:
    void prepare(EffectContext &context) override;
    bool feedNext(EffectContext &context) override;

private:
    bool m_tailFed = false;
};

} // namespace mimicor::engine
