#pragma once

#include "mimicor/engine/TransitionEffect.h"

#include <cstddef>

namespace mimicor::engine {

// A page that passes through the area instead of holding: each move shifts the area by one
// dot and shows the next column (or row) of what is being fed at the edge it uncovers. The
// whole area height is room for its lines.
class PassingEffect : public TransitionEffect {
public:
    int roomLeft() const override { return m_area.height; }

protected:
    // Qt::Vertical feeds columns: text comes in at the right edge and moves left;
    // Qt::Horizontal feeds rows: it comes in at the bottom and rises.
    PassingEffect(Qt::Orientation feed, int ticksPerMove);

    // Draws the next piece into the buffer and sets the dots to feed and where they start;
    // false when nothing is left.
    virtual bool feedNext(EffectContext &context) = 0;
    bool move(EffectContext &context) override;

    std::size_t m_line = 0;
    int m_feedLeft = 0;   // columns or rows still to feed
    int m_feedSource = 0; // the buffer's next column or row to show

private:
    Qt::Orientation m_feed;
};

} // namespace mimicor::engine
