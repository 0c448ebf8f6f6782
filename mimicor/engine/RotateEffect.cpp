#include "mimicor/engine/RotateEffect.h"

#include <algorithm>

namespace mimicor::engine {

RotateEffect::RotateEffect() : PassingEffect(Qt::Vertical, 2)
{
}

void RotateEffect::prepare(EffectContext &context)
{
    if (contentMeasure() == 0)
        return;
    clearArea(context.buffer);
    showArea(context);
}

bool RotateEffect::feedNext(EffectContext &context)
{
    while (m_line < m_lines.size()) {
        TextLine &line = *m_lines[m_line];
        clearArea(context.buffer);
        m_feedSource = m_area.left;
        if (m_element < line.elements().size()) {
            LineElement &element = line.element(m_element++);
            const int free = centreVertically() ? std::max(0, m_area.height - line.height()) / 2 : 0;
            element.draw(context.buffer, m_area.left, m_area.top + free + line.height() - 1);
            // The buffer holds no more of an element than the area's width.
            m_feedLeft = std::clamp(element.advance(), 0, m_area.width);
        } else {
            m_feedLeft = m_area.width;
            ++m_line;
            m_element = 0;
        }
        if (m_feedLeft > 0)
            return true;
    }
    return false;
}

} // namespace mimicor::engine
