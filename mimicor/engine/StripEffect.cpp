#include "mimicor/engine/StripEffect.h"

#include "mimicor/screen/SignScreen.h"

#include <algorithm>
#include <iterator>

namespace mimicor::engine {

namespace {
using Part = StripEffect::Part;
using PartPlan = StripEffect::PartPlan;
using Motion = StripEffect::Motion;
using Order = StripEffect::Order;
using Span = StripEffect::Span;

QRect spanOf(Span span, const PageArea &area)
{
    const int half = area.width / 2;
    switch (span) {
    case Span::LeftHalf:
        return QRect(0, 0, half, area.height);
    case Span::RightHalf:
        return QRect(half, 0, area.width - half, area.height);
    case Span::Whole:
        break;
    }
    return QRect(0, 0, area.width, area.height);
}

constexpr Qt::Orientation Columns = Qt::Vertical;
constexpr Qt::Orientation Rows = Qt::Horizontal;

// Internal modes 4 to 15.
const std::vector<PartPlan> ModePlans[] = {
    {{Span::Whole, Rows, Motion::Roll, Order::Forward}},     // roll up
    {{Span::Whole, Rows, Motion::Roll, Order::Backward}},    // roll down
    {{Span::Whole, Columns, Motion::Roll, Order::Forward}},  // roll left
    {{Span::Whole, Columns, Motion::Roll, Order::Backward}}, // roll right
    {{Span::LeftHalf, Columns, Motion::Roll, Order::Backward},
     {Span::RightHalf, Columns, Motion::Roll, Order::Forward}}, // roll in
    {{Span::LeftHalf, Columns, Motion::Roll, Order::Forward},
     {Span::RightHalf, Columns, Motion::Roll, Order::Backward}}, // roll out
    {{Span::Whole, Rows, Motion::Wipe, Order::Backward}},       // wipe up
    {{Span::Whole, Rows, Motion::Wipe, Order::Forward}},        // wipe down
    {{Span::Whole, Columns, Motion::Wipe, Order::Backward}},    // wipe left
    {{Span::Whole, Columns, Motion::Wipe, Order::Forward}},     // wipe right
    {{Span::LeftHalf, Columns, Motion::Wipe, Order::Forward},
     {Span::RightHalf, Columns, Motion::Wipe, Order::Backward}}, // wipe in
    {{Span::LeftHalf, Columns, Motion::Wipe, Order::Backward},
     {Span::RightHalf, Columns, Motion::Wipe, Order::Forward}}, // wipe out
};
constexpr int FirstPlannedMode = 4;
} // namespace

StripEffect::StripEffect(Layout layout) : TransitionEffect(TicksPerMove), m_layout(layout)
{
}

StripEffect::StripEffect(std::vector<PartPlan> plan) : TransitionEffect(TicksPerMove), m_plan(std::move(plan))
{
}

const std::vector<PartPlan> *StripEffect::PlanOfMode(int internalMode)
{
    const int index = internalMode - FirstPlannedMode;
    if (index < 0 || index >= int(std::size(ModePlans)))
        return nullptr;
    return &ModePlans[index];
}

std::vector<Part> StripEffect::Interlock(const PageArea &area, bool characterSign)
{
    const bool rowByRow = characterSign && area.height <= 8;
    std::vector<Part> parts;
    bool leftward = true;
    for (int top = 0; top < area.height; leftward = !leftward) {
        const int rows = std::min(rowByRow ? 1 : (leftward ? 3 : 5), area.height - top);
        parts.push_back({QRect(0, top, area.width, rows), Qt::Vertical, Motion::Roll,
                         leftward ? Order::Forward : Order::Backward});
        top += rows;
    }
    return parts;
}

std::vector<Part> StripEffect::Switch(const PageArea &area, bool)
{
    std::vector<Part> parts;
    bool downward = true;
    for (int left = 0; left < area.width; downward = !downward) {
        const int columns = area.width - left >= 16 ? 16 : area.width - left;
        parts.push_back({QRect(left, 0, columns, area.height), Qt::Horizontal, Motion::Roll,
                         downward ? Order::Backward : Order::Forward});
        left += columns;
    }
    return parts;
}

int StripEffect::thickness(const Part &part)
{
    return part.strips == Qt::Vertical ? ColumnsPerMove : 1;
}

int StripEffect::stripCount(const Part &part)
{
    const int extent = part.strips == Qt::Vertical ? part.region.width() : part.region.height();
    return (extent + thickness(part) - 1) / thickness(part);
}

void StripEffect::prepare(EffectContext &context)
{
    TransitionEffect::prepare(context);
    if (m_layout) {
        m_parts = m_layout(m_area, context.characterSign);
    } else {
        for (const PartPlan &plan : m_plan)
            m_parts.push_back({spanOf(plan.span, m_area), plan.strips, plan.motion, plan.order});
    }
    for (Part &part : m_parts) {
        part.region.translate(m_area.left, m_area.top);
        m_moves = std::max(m_moves, stripCount(part));
    }
}

bool StripEffect::move(EffectContext &context)
{
    for (const Part &part : m_parts)
        if (m_moved < stripCount(part))
            movePart(context, part, m_moved);
    ++m_moved;
    return m_moved < m_moves;
}

void StripEffect::movePart(EffectContext &context, const Part &part, int strip) const
{
    const QRect &region = part.region;
    const bool columns = part.strips == Qt::Vertical;
    const int extent = columns ? region.width() : region.height();
    const int start = strip * thickness(part);
    const int size = std::min(thickness(part), extent - start);
    // The new page's strip, as an offset along the part.
    const int from = part.order == Order::Forward ? start : extent - start - size;
    auto stripAt = [&](int offset) {
        return columns ? QRect(region.x() + offset, region.y(), size, region.height())
                       : QRect(region.x(), region.y() + offset, region.width(), size);
    };
    const QRect source = stripAt(from);
    if (part.motion == Motion::Wipe) {
        showRect(context, source);
        return;
    }
    const int by = part.order == Order::Forward ? -size : size;
    context.screen.shift(region.x(), region.y(), region.width(), region.height(), columns ? by : 0,
                         columns ? 0 : by);
    const QRect entry = stripAt(part.order == Order::Forward ? extent - size : 0);
    showBufferAt(context, source, entry.topLeft());
}

} // namespace mimicor::engine
