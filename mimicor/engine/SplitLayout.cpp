#include "mimicor/engine/SplitLayout.h"

#include "mimicor/screen/FrameBuffer.h"

#include <algorithm>

namespace mimicor::engine {

namespace {
constexpr int TopPosition = 2;
constexpr int BottomPosition = 3;
constexpr int LeftPosition = 4;
constexpr int RightPosition = 5;
} // namespace

SplitLayout::SplitLayout(int columns, int rows)
    : m_columns(std::max(1, columns)), m_rows(std::max(1, rows))
{
    reset();
}

void SplitLayout::reset()
{
    m_sx = m_columns;
    m_sy = m_rows;
}

SplitLayout::Part SplitLayout::partOf(int position) const
{
    switch (position) {
    case TopPosition: return m_rows >= SplitRows ? Part::Top : Part::Whole;
    case BottomPosition: return m_rows >= SplitRows ? Part::Bottom : Part::Whole;
    case LeftPosition: return Part::Left;
    case RightPosition: return Part::Right;
    default: return Part::Whole;
    }
}

PageArea SplitLayout::columnsArea(int left, int right) const
{
    PageArea area;
    area.left = left;
    area.top = 0;
    area.unroundedWidth = std::max(1, right - left);
    area.width = screen::FrameBuffer::PaddedWidth(area.unroundedWidth);
    area.height = m_rows;
    return area;
}

PageArea SplitLayout::rowsArea(int top, int bottom) const
{
    PageArea area = columnsArea(0, m_columns);
    area.top = top;
    area.height = std::max(1, bottom - top);
    return area;
}

PageArea SplitLayout::wholeDisplay() const
{
    return rowsArea(0, m_rows);
}

bool SplitLayout::coversWholeDisplay(const PageArea &area) const
{
    return area.left == 0 && area.top == 0 && area.unroundedWidth >= m_columns && area.height >= m_rows;
}

SplitLayout::Placement SplitLayout::placeWithoutChange(int position) const
{
    Placement placement;
    placement.part = partOf(position);
    switch (placement.part) {
    case Part::Whole:
        placement.area = wholeDisplay();
        break;
    case Part::Top:
        placement.clearDisplay = m_sy == m_rows;
        placement.firstOfSplit = placement.clearDisplay;
        placement.area = rowsArea(0, placement.clearDisplay ? m_rows - SmallestPart : m_sy);
        break;
    case Part::Bottom:
        placement.clearDisplay = m_sy == m_rows;
        placement.area = rowsArea(placement.clearDisplay ? SmallestPart : m_sy, m_rows);
        break;
    case Part::Left:
        placement.clearDisplay = m_sx == m_columns;
        placement.firstOfSplit = placement.clearDisplay;
        placement.area = columnsArea(
            0, placement.clearDisplay ? std::max(SmallestPart, (m_columns - SmallestPart) / 8 * 8) : m_sx);
        break;
    case Part::Right:
        placement.clearDisplay = m_sx == m_columns;
        placement.area = columnsArea(placement.clearDisplay ? SmallestPart : m_sx, m_columns);
        break;
    }
    return placement;
}

SplitLayout::Placement SplitLayout::place(int position)
{
    const Placement placement = placeWithoutChange(position);
    switch (placement.part) {
    case Part::Whole:
        reset();
        break;
    case Part::Bottom:
        if (placement.clearDisplay)
            m_sy = SmallestPart;
        break;
    case Part::Right:
        if (placement.clearDisplay)
            m_sx = SmallestPart;
        break;
    default:
        break;
    }
    return placement;
}

void SplitLayout::pageBuilt(const Placement &placement, int usedWidth, int usedHeight)
{
    if (!placement.firstOfSplit)
        return;
    if (placement.part == Part::Top)
        m_sy = std::clamp(usedHeight, SmallestPart, std::max(SmallestPart, placement.area.height));
    else if (placement.part == Part::Left)
        m_sx = std::clamp(usedWidth, SmallestPart, std::max(SmallestPart, placement.area.unroundedWidth));
}

} // namespace mimicor::engine
