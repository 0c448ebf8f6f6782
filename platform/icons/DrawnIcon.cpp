#include "platform/icons/DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

namespace platform::icons {

QIcon drawnIcon(QSize size, const std::function<void(QPainter &)> &draw)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
    painter.end();
    return QIcon(picture);
}

void drawAboutPicture(QPainter &painter)
{
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.setBrush(QColor(0x30, 0x60, 0xC0));
    painter.drawEllipse(1, 0, 13, 13);
    painter.setPen(QColor(0xFF, 0xFF, 0xF0));
    painter.drawPoint(7, 3);
    painter.drawLine(7, 5, 7, 10);
    painter.drawLine(6, 5, 7, 5);
    painter.drawLine(6, 10, 8, 10);
}

} // namespace platform::icons
