#include "venuebook/panes/TransparentBitmap.h"

#include <QPainter>

namespace venuebook::panes {

TransparentBitmap::TransparentBitmap(QImage image) : m_image(std::move(image)) {}

QRgb TransparentBitmap::transparentColor() const
{
    return m_image.isNull() ? 0 : m_image.pixel(0, 0);
}

void TransparentBitmap::Draw(QPainter &painter, int x, int y) const
{
    if (m_image.isNull())
        return;
    if (m_masked.isNull()) {
        m_masked = QPixmap::fromImage(m_image);
        m_masked.setMask(QBitmap::fromImage(m_image.createMaskFromColor(transparentColor(), Qt::MaskInColor)));
    }
    painter.drawPixmap(x, y, m_masked);
}

} // namespace venuebook::panes
