#include "mimicor/screen/FrameBuffer.h"

#include "mimicor/reader/ScreenColor.h"

#include <QRect>

namespace mimicor::screen {

FrameBuffer::FrameBuffer(int columns, int rows)
    : m_width(PaddedWidth(columns)), m_height(qMax(1, rows))
{
    m_dots.fill(OffColor, qsizetype(m_width) * m_height);
}

quint16 FrameBuffer::dot(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return OffColor;
    return m_dots[qsizetype(y) * m_width + x];
}

void FrameBuffer::setDot(int x, int y, quint16 color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_dots[qsizetype(y) * m_width + x] = color;
    if (m_leftmost < 0 || x < m_leftmost)
        m_leftmost = x;
}

void FrameBuffer::clear(int x, int y, int w, int h)
{
    const QRect area = QRect(x, y, w < 0 ? m_width - x : w, h < 0 ? m_height - y : h)
                           .intersected(QRect(0, 0, m_width, m_height));
    for (int row = area.top(); row <= area.bottom(); ++row)
        std::fill_n(m_dots.data() + qsizetype(row) * m_width + area.left(), area.width(), OffColor);
    if (area == QRect(0, 0, m_width, m_height))
        m_leftmost = -1;
}

} // namespace mimicor::screen
