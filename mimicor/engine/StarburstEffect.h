#pragma once

#include "mimicor/engine/StarPictures.h"
#include "mimicor/engine/TransitionEffect.h"

namespace mimicor::engine {

// The area is cut into cells as wide as a star; cell by cell, in a scattered order, a star
// bursts there and then the new page shows in the cell.
class StarburstEffect : public TransitionEffect {
public:
    static constexpr int LargeStarTicks = 9;
    static constexpr int LargePageTicks = 3;
    static constexpr int SmallStarTicks = 7;
    static constexpr int SmallPageTicks = 5;

    StarburstEffect();

    // The cell of step `step` out of `cells`.
    static int CellOrder(int step, int cells);

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    QRect cellRect(int cell) const;
    void drawStar(EffectContext &context, const StarPicture &star, const QRect &cell) const;

    bool m_large = false;
    int m_starWidth = 10;
    int m_cells = 1;
    int m_step = 0;
    int m_starDraws = 0; // star frames drawn in the current cell
    StarPicture m_stars[2];
};

} // namespace mimicor::engine
