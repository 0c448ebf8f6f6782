#pragma once

#include "mimicor/engine/HoldEffect.h"

namespace mimicor::engine {

// Shows and holds the page like a hold (its characters carry the flash attribute). A page
// whose first line is empty makes every dot shown in the area flash for a while instead.
class FlashEffect : public HoldEffect {
public:
    static constexpr int FlashShownTicks = 150;

protected:
    void keepShown(EffectContext &context) override;
};

} // namespace mimicor::engine
