#include "mimicor/engine/AreaDots.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/FrameBuffer.h"
#include "mimicor/screen/SignScreen.h"

namespace mimicor::engine {

AreaDots::AreaDots(const QRect &area) : m_rect(area.normalized())
{
    m_dots.fill(OffColor, qsizetype(m_rect.width()) * m_rect.height());
}

void AreaDots::copyFrom(const screen::FrameBuffer &buffer)
{
    for (int y = m_rect.top(); y <= m_rect.bottom(); ++y)
        for (int x = m_rect.left(); x <= m_rect.right(); ++x)
            set(x, y, buffer.dot(x, y));
}

void AreaDots::readShown(const screen::SignScreen &screen)
{
    if (m_rect.isEmpty())
        return;
    screen.readDots(m_rect.x(), m_rect.y(), m_rect.width(), m_rect.height(), m_dots.data(),
                    m_rect.width());
}

void AreaDots::show(screen::SignScreen &screen, const QRect &dots) const
{
    const QRect wanted = dots.intersected(m_rect);
    if (wanted.isEmpty())
        return;
    screen.draw(wanted.x(), wanted.y(), wanted.width(), wanted.height(), m_dots.constData(),
                m_rect.width(), wanted.x() - m_rect.x(), wanted.y() - m_rect.y());
}

} // namespace mimicor::engine
