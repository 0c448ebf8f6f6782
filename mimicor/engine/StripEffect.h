#pragma once

#include "mimicor/engine/TransitionEffect.h"

#include <vector>

namespace mimicor::engine {

// The rolls, wipes, interlock and switch: the area is cut into parts, and in each part the new
// page comes on strip by strip (4 columns or 1 row per move, a move every 2 ticks). A rolling
// part moves what it shows along by one strip and lets the next strip of the new page in at
// the edge it uncovers; a wiping part replaces one strip in place.
class StripEffect : public TransitionEffect {
public:
    enum class Motion { Roll, Wipe };
    // Forward: the new page's strips from the part's left or top edge onward (a roll moves
    // left or up); backward: from its right or bottom edge (a roll moves right or down).
    enum class Order { Forward, Backward };
    enum class Span { Whole, LeftHalf, RightHalf };

    struct Part {
        QRect region; // relative to the area's top-left dot
        Qt::Orientation strips = Qt::Vertical; // Vertical: columns; Horizontal: rows
        Motion motion = Motion::Roll;
        Order order = Order::Forward;
    };
    // A part of a roll or wipe: the whole area or one half of it.
    struct PartPlan {
        Span span = Span::Whole;
        Qt::Orientation strips = Qt::Vertical;
        Motion motion = Motion::Roll;
        Order order = Order::Forward;
    };

    // Makes the parts for a page area and the display it is on.
    using Layout = std::vector<Part> (*)(const PageArea &area, bool characterSign);

    static constexpr int ColumnsPerMove = 4;
    static constexpr int TicksPerMove = 2;

    explicit StripEffect(Layout layout);
    explicit StripEffect(std::vector<PartPlan> plan);

    // The plan of the rolls and wipes (internal modes 4-15); none for other modes.
    static const std::vector<PartPlan> *PlanOfMode(int internalMode);

    // Bands of 3 rows rolling left and 5 rows rolling right, in turn (one row each on a
    // character sign of up to 8 rows).
    static std::vector<Part> Interlock(const PageArea &area, bool characterSign);
    // Blocks of 16 columns rolling down and up in turn; a last 8 columns make a block of their own.
    static std::vector<Part> Switch(const PageArea &area, bool characterSign);

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    static int thickness(const Part &part);
    static int stripCount(const Part &part);
    void movePart(EffectContext &context, const Part &part, int strip) const;

    Layout m_layout = nullptr;
    std::vector<PartPlan> m_plan;
    std::vector<Part> m_parts;
    int m_moves = 0;
    int m_moved = 0;
};

} // namespace mimicor::engine
