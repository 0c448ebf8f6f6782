#include "mimicor/engine/PageEffect.h"

#include "mimicor/engine/ClockSweepEffect.h"
#include "mimicor/engine/ExplodeEffect.h"
#include "mimicor/engine/FlashEffect.h"
#include "mimicor/engine/HoldEffect.h"
#include "mimicor/engine/RainbowEffect.h"
#include "mimicor/engine/RotateEffect.h"
#include "mimicor/engine/ScrollEffect.h"
#include "mimicor/engine/SlideEffect.h"
#include "mimicor/engine/SparkleEffect.h"
#include "mimicor/engine/SprayEffect.h"
#include "mimicor/engine/StarburstEffect.h"
#include "mimicor/engine/StripEffect.h"
#include "mimicor/engine/SnowEffect.h"
#include "mimicor/engine/TwinkleEffect.h"

namespace mimicor::engine {

std::unique_ptr<PageEffect> MakeModeEffect(int internalMode)
{
    if (const auto *plan = StripEffect::PlanOfMode(internalMode))
        return std::make_unique<StripEffect>(*plan);
    switch (internalMode) {
    case 2:
        return std::make_unique<RotateEffect>();
    case 3:
        return std::make_unique<FlashEffect>();
    case 16:
        return std::make_unique<ScrollEffect>();
    case 17:
        return std::make_unique<TwinkleEffect>();
    case 18:
        return std::make_unique<SparkleEffect>();
    case 19:
        return std::make_unique<SnowEffect>();
    case 20:
        return std::make_unique<StripEffect>(&StripEffect::Interlock);
    case 21:
        return std::make_unique<StripEffect>(&StripEffect::Switch);
    case 22:
        return std::make_unique<SlideEffect>();
    case 23:
        return std::make_unique<SprayEffect>();
    case 24:
        return std::make_unique<StarburstEffect>();
    case 25:
        return std::make_unique<RainbowEffect>();
    case 26:
        return std::make_unique<ExplodeEffect>();
    case 27:
        return std::make_unique<ClockSweepEffect>();
    default:
        // Mode 1, and any mode the sign does not know.
        return std::make_unique<HoldEffect>();
    }
}

} // namespace mimicor::engine
