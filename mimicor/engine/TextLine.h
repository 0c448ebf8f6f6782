#pragma once

#include "mimicor/engine/LineElement.h"

#include <memory>
#include <vector>

namespace mimicor::engine {

// One line of a page as it is filled: its elements left to right, with the last point where
// it may be broken between words.
class TextLine {
public:
    // widthLimit 0: no limit (a rotating line).
    explicit TextLine(int widthLimit = 0);

    int widthLimit() const { return m_widthLimit; }
    // Whether an element of this advance still fits; always true without a limit.
    bool fits(int advance) const;
    void add(std::unique_ptr<LineElement> element);

    // Nothing in it and no room taken: a blank line made by a new line code is not empty.
    bool isEmpty() const { return m_elements.empty() && m_minimumHeight == 0; }
    bool hasElements() const { return !m_elements.empty(); }
    int width() const { return m_width; }
    // The tallest element's height; an empty line that still takes room has its minimum.
    int height() const;
    void setMinimumHeight(int rows) { m_minimumHeight = rows; }
    // A character sign gives every line one height, whatever its elements.
    void setFixedHeight(int rows) { m_fixedHeight = rows; }
    int contentMeasure() const;

    // Remembers the elements and width so far as the place to break the line.
    void markBreakPoint();
    bool hasBreakPoint() const { return m_breakElements >= 0; }
    // Drops the elements after the break point.
    void cutToBreakPoint();

    bool centred() const { return m_centred; }
    void setCentred(bool centred) { m_centred = centred; }

    const std::vector<std::unique_ptr<LineElement>> &elements() const { return m_elements; }
    LineElement &element(std::size_t index) { return *m_elements[index]; }

    // Draws the whole line with its top row at `top` in an area starting at `areaLeft`,
    // `areaWidth` wide: a centred line starts (areaWidth - width) / 2 further right.
    void draw(screen::FrameBuffer &buffer, int areaLeft, int areaWidth, int top);

private:
    int m_widthLimit = 0;
    std::vector<std::unique_ptr<LineElement>> m_elements;
    int m_width = 0;
    int m_minimumHeight = 0;
    int m_fixedHeight = 0;
    int m_breakElements = -1;
    int m_breakWidth = 0;
    bool m_centred = false;
};

} // namespace mimicor::engine
