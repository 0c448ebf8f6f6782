#include "mimicor/engine/PictureElement.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/FrameBuffer.h"

#include <algorithm>

namespace mimicor::engine {

namespace {
constexpr quint16 FlashBit = 0x8000;
}

PictureElement::PictureElement(std::shared_ptr<const Picture> picture,
                               const std::array<quint16, 9> &colorTable, bool flash)
    : m_picture(std::move(picture)), m_colors(colorTable), m_flash(flash)
{
    if (m_picture) {
        m_width = m_picture->width;
        m_height = m_picture->height;
        m_measure = measureOf(m_width, m_height);
    }
}

int PictureElement::measureOf(int width, int height)
{
    return (std::max(height, 8) / 8) * (std::max(width, 8) / 8);
}

void PictureElement::setWidth(int columns)
{
    const int available = m_picture ? m_picture->width - m_columnOffset : 0;
    m_width = std::clamp(columns, 0, std::max(0, available));
}

void PictureElement::setColumnOffset(int column)
{
    m_columnOffset = std::max(0, column);
    setWidth(m_width);
}

void PictureElement::draw(screen::FrameBuffer &buffer, int left, int baseline)
{
    if (!m_picture)
        return;
    const Picture &picture = *m_picture;
    const int top = baseline - m_height + 1;
    const int rows = std::min(m_height, picture.height);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < m_width; ++column) {
            const int source = m_columnOffset + column;
            if (source >= picture.width)
                break;
            const qsizetype at = qsizetype(row) * picture.width + source;
            if (at >= picture.dots.size())
                return;
            const quint16 dot = picture.dots[at];
            quint16 color = picture.rgb ? quint16(dot & ~FlashBit) : dot <= 8 ? m_colors[dot] : OffColor;
            if (m_flash)
                color |= FlashBit;
            buffer.setDot(left + column, top + row, color);
        }
    }
}

} // namespace mimicor::engine
