#include "mimicor/engine/ScrollEffect.h"

#include "mimicor/screen/FrameBuffer.h"

#include <algorithm>

namespace mimicor::engine {

ScrollEffect::ScrollEffect() : PassingEffect(Qt::Horizontal, 10)
{
}

int ScrollEffect::contentMeasure() const
{
    int longest = 0;
    for (const auto &line : m_lines)
        longest = std::max(longest, line->contentMeasure());
    if (longest == 0)
        return 0;
    return longest + m_area.width / std::max(1, m_area.height) + 3;
}

void ScrollEffect::prepare(EffectContext &context)
{
    setTicksPerMove(std::max(0, holdCount()) / std::max(1, m_area.height) + 10);
    clearArea(context.buffer);
    showArea(context);
}

bool ScrollEffect::feedNext(EffectContext &context)
{
    m_feedSource = m_area.top;
    while (m_line < m_lines.size()) {
        const std::size_t index = m_line++;
        TextLine &line = *m_lines[index];
        // A one-row line after another line only spaces the text out.
        if (index > 0 && line.height() == 1)
            continue;
        clearArea(context.buffer);
        line.draw(context.buffer, m_area.left, centringWidth(), m_area.top);
        int rows = line.height();
        if (rows > m_area.height)
            --rows;
        m_feedLeft = std::min(rows, context.buffer.height() - m_area.top);
        if (m_feedLeft > 0)
            return true;
    }
    if (m_tailFed)
        return false;
    m_tailFed = true;
    clearArea(context.buffer);
    m_feedLeft = m_area.height;
    return m_feedLeft > 0;
}

} // namespace mimicor::engine
