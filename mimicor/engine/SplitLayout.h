#pragma once

#include "mimicor/engine/PageEffect.h"

namespace mimicor::engine {

// Where the pages of each position of the mode word go: the whole display, or one of two
// parts of a display split at a row or a column (in display dots).
class SplitLayout {
public:
    enum class Part { Whole, Top, Bottom, Left, Right };
    // Displays of fewer rows show the top and bottom positions on the whole display.
    static constexpr int SplitRows = 16;
    // A part is never narrower or lower than this.
    static constexpr int SmallestPart = 8;

    SplitLayout(int columns, int rows);

    // The part a position (the mode word's high byte) shows in on this display.
    Part partOf(int position) const;

    struct Placement {
        PageArea area;
        Part part = Part::Whole;
        bool clearDisplay = false; // the first page of a new split
        bool firstOfSplit = false; // the split value follows from this page's size
    };
    // The area of a page in that position; the first page of a bottom or right part fixes the
    // split at once, that of a top or left part after it is built (`pageBuilt`).
    Placement place(int position);
    Placement placeWithoutChange(int position) const;
    void pageBuilt(const Placement &placement, int usedWidth, int usedHeight);

    // The whole display again.
    void reset();

    PageArea wholeDisplay() const;
    bool coversWholeDisplay(const PageArea &area) const;
    int splitColumn() const { return m_sx; }
    int splitRow() const { return m_sy; }

private:
    PageArea columnsArea(int left, int right) const;
    PageArea rowsArea(int top, int bottom) const;

    int m_columns = 1;
    int m_rows = 1;
    int m_sx = 1;
    int m_sy = 1;
};

} // namespace mimicor::engine
