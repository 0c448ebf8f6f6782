#pragma once

#include "mimicor/engine/AreaDots.h"
#include "mimicor/engine/TransitionEffect.h"

#include <array>

namespace mimicor::engine {

// The page shows with the lit dots of each row in a rainbow colour that moves on every 4
// ticks, while row by row from the bottom the page takes back its own colours; it lasts at
// least 200 ticks (and at least 4 ticks a row) before the hold.
class RainbowEffect : public TransitionEffect {
public:
    static constexpr int TicksPerColor = 4;
    static constexpr int LeastTicks = 200;

    RainbowEffect();

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    void showColored(EffectContext &context);

    std::array<quint16, 8> m_colors{};
    AreaDots m_page;
    AreaDots m_shown;
    int m_colorStep = 0;
    int m_steps = 0;
};

} // namespace mimicor::engine
