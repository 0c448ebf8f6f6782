#include "venuebook/panes/MessagePictures.h"

#include <QPainter>
#include <QPixmap>

namespace venuebook::panes {

namespace {

QIcon pagePicture(bool sent)
{
    QPixmap picture(MessagePictures::Width, MessagePictures::Height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(1, 2, 9, 12, QColor(255, 255, 255));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(1, 2, 8, 11);
    for (int y = 5; y <= 10; y += 2)
        painter.drawLine(3, y, 7, y);
    if (sent) {
        painter.setPen(QPen(QColor(0, 160, 0), 2));
        painter.drawLine(2, 10, 4, 13);
        painter.drawLine(4, 13, 10, 6);
    }
    return QIcon(picture);
}

} // namespace

MessagePictures::MessagePictures() : m_new(pagePicture(false)), m_sent(pagePicture(true)) {}

const QIcon &MessagePictures::of(int imageIndex) const
{
    return imageIndex == 1 ? m_sent : m_new;
}

} // namespace venuebook::panes
