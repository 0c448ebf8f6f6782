#pragma once

#include "mimicor/engine/AreaDots.h"
#include "mimicor/engine/TransitionEffect.h"

#include <array>
#include <QRect>

namespace mimicor::engine {

// The new page is sprayed on in strips of 8 columns, left to right: the rows of a strip, in
// the order RowOrder within every 8 rows, enter at the right edge one group per move and
// travel left 8 dots per move to their strip. A move every 2 ticks, shown every second move.
class SprayEffect : public TransitionEffect {
public:
    static constexpr std::array<int, 8> RowOrder{0, 7, 1, 6, 2, 5, 3, 4};

    SprayEffect();

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    // The left column of launch `launch`'s pieces after `moves` moves; -1 before it enters.
    int pieceLeft(int launch, int moves) const;
    int stripLeft(int launch) const { return m_area.left + 8 * (launch / 8); }
    // Puts the pieces of a launch at column `left`, or what was shown before back there.
    void placePieces(EffectContext &context, int launch, int left, bool restore);

    AreaDots m_before;
    AreaDots m_shown;
    QRect m_unshown;
    int m_moved = 0;
    int m_launches = 0;
};

} // namespace mimicor::engine
