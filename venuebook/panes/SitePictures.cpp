#include "venuebook/panes/SitePictures.h"

#include <QPainter>

namespace venuebook::panes {

namespace {

// The colour left out when the pictures are drawn; it is nowhere else in them.
constexpr QRgb Transparent = qRgb(255, 0, 255);

QImage signPicture(bool sent, bool selected)
{
    QImage image(SitePictures::Size, SitePictures::Size, QImage::Format_RGB32);
    image.fill(Transparent);
    QPainter painter(&image);
    // The board on its two posts.
    painter.fillRect(4, 11, 2, 4, QColor(96, 96, 96));
    painter.fillRect(10, 11, 2, 4, QColor(96, 96, 96));
    painter.fillRect(1, 3, 14, 8, selected ? QColor(255, 255, 255) : QColor(32, 32, 32));
    painter.fillRect(2, 4, 12, 6, QColor(16, 16, 16));
    // A row of dots: amber once sent, dim before.
    const QColor dot = sent ? QColor(255, 176, 0) : QColor(88, 64, 24);
    for (int x = 3; x <= 12; x += 3)
        painter.fillRect(x, 6, 2, 2, dot);
    if (sent) {
        // A tick over the top right corner.
        painter.setPen(QPen(QColor(0, 176, 0), 2));
        painter.drawLine(9, 3, 11, 5);
        painter.drawLine(11, 5, 15, 0);
    }
    return image;
}

} // namespace

SitePictures::SitePictures()
    : m_notSent(signPicture(false, false)), m_notSentSelected(signPicture(false, true)),
      m_sent(signPicture(true, false)), m_sentSelected(signPicture(true, true))
{
}

const TransparentBitmap &SitePictures::of(bool sent, bool selected) const
{
    if (sent)
        return selected ? m_sentSelected : m_sent;
    return selected ? m_notSentSelected : m_notSent;
}

} // namespace venuebook::panes
