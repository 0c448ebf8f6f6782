#pragma once

#include "mimicor/engine/PageEffect.h"

namespace mimicor::engine {

// The page appears at once and holds. A page whose first line is empty (two mode codes in a
// row) leaves what is shown alone and holds a short while.
class HoldEffect : public PageEffect {
public:
    static constexpr int EmptyPageTicks = 25;

    int step(EffectContext &context) override;
    QuietTicks quietTicks() const override;
    void passQuietTicks(int ticks) override;

protected:
    // The first step of a page whose first line is empty.
    virtual void keepShown(EffectContext &context);

private:
    bool m_started = false;
};

} // namespace mimicor::engine
