#include "mimicor/engine/TextLine.h"

#include <algorithm>

namespace mimicor::engine {

TextLine::TextLine(int widthLimit)
    : m_widthLimit(qMax(0, widthLimit))
{
}

bool TextLine::fits(int advance) const
{
    return m_widthLimit == 0 || m_width + advance <= m_widthLimit;
}

void TextLine::add(std::unique_ptr<LineElement> element)
{
    if (!element)
        return;
    m_width += element->advance();
    m_elements.push_back(std::move(element));
}

int TextLine::height() const
{
    if (m_fixedHeight > 0)
        return m_fixedHeight;
    int rows = m_minimumHeight;
    for (const auto &element : m_elements)
        rows = std::max(rows, element->height());
    return rows;
}

int TextLine::contentMeasure() const
{
    int measure = 0;
    for (const auto &element : m_elements)
        measure += element->contentMeasure();
    return measure;
}

void TextLine::markBreakPoint()
{
    m_breakElements = int(m_elements.size());
    m_breakWidth = m_width;
}

void TextLine::cutToBreakPoint()
{
    if (m_breakElements < 0)
        return;
    m_elements.resize(std::min(m_elements.size(), std::size_t(m_breakElements)));
    m_width = m_breakWidth;
}

void TextLine::draw(screen::FrameBuffer &buffer, int areaLeft, int areaWidth, int top)
{
    int left = areaLeft;
    if (m_centred)
        left += (areaWidth - m_width) / 2;
    // Elements stand on the line's bottom row.
    const int baseline = top + height() - 1;
    for (const auto &element : m_elements) {
        element->draw(buffer, left, baseline);
        left += element->advance();
    }
}

} // namespace mimicor::engine
