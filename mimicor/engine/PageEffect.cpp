#include "mimicor/engine/PageEffect.h"

#include "mimicor/screen/FrameBuffer.h"
#include "mimicor/screen/SignScreen.h"

#include <algorithm>

namespace mimicor::engine {

PageEffect::~PageEffect() = default;

int PageEffect::contentMeasure() const
{
    int measure = 0;
    for (const auto &line : m_lines)
        measure += line->contentMeasure();
    if (measure == 0)
        return 0;
    return measure + m_area.width / std::max(1, m_area.height) + 3;
}

int PageEffect::roomLeft() const
{
    return m_area.height - m_usedHeight;
}

void PageEffect::addLine(std::unique_ptr<TextLine> line)
{
    if (!line)
        return;
    m_usedHeight += line->height();
    m_widest = std::max(m_widest, line->width());
    m_lines.push_back(std::move(line));
}

int PageEffect::centringWidth() const
{
    // A display whose columns are not a multiple of 8 centres its lines on the columns it has.
    const int unrounded = m_area.unroundedWidth;
    return unrounded > 0 && unrounded <= m_area.width ? unrounded : m_area.width;
}

int PageEffect::pageTop() const
{
    if (!m_centreVertically)
        return m_area.top;
    return m_area.top + std::max(0, (m_area.height - m_usedHeight + 1) / 2);
}

void PageEffect::drawPage(screen::FrameBuffer &buffer)
{
    int top = pageTop();
    for (const auto &line : m_lines) {
        line->draw(buffer, m_area.left, centringWidth(), top);
        top += line->height();
    }
}

void PageEffect::clearArea(screen::FrameBuffer &buffer) const
{
    buffer.clear(m_area.left, m_area.top, m_area.width, m_area.height);
}

void PageEffect::showArea(EffectContext &context) const
{
    showRect(context, m_area.rect());
}

void PageEffect::showRect(EffectContext &context, const QRect &dots) const
{
    context.screen.draw(dots.x(), dots.y(), dots.width(), dots.height(), context.buffer);
}

void PageEffect::showBufferAt(EffectContext &context, const QRect &from, const QPoint &to) const
{
    // Only what lies in the buffer is read.
    const screen::FrameBuffer &buffer = context.buffer;
    const QRect source = from.intersected(QRect(0, 0, buffer.width(), buffer.height()));
    if (source.isEmpty())
        return;
    const QPoint target = to + (source.topLeft() - from.topLeft());
    context.screen.draw(target.x(), target.y(), source.width(), source.height(), buffer.dots(),
                        buffer.width(), source.x(), source.y());
}

void PageEffect::passQuietTicks(int)
{
}

QuietTicks PageEffect::quietHoldTicks() const
{
    return {std::max(0, m_holdCount - m_tickCount - 1), true};
}

int PageEffect::holdStep(EffectContext &context)
{
    context.screen.advanceBlink();
    context.blinkAdvanced = true;
    ++m_tickCount;
    // A hold count never set still ends the page.
    return std::max(0, m_holdCount - m_tickCount);
}

} // namespace mimicor::engine
