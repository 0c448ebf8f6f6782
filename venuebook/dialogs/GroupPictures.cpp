#include "venuebook/dialogs/GroupPictures.h"

#include <QPainter>
#include <QPixmap>

namespace venuebook::dialogs {

namespace {

constexpr int Width = 16;
constexpr int Height = 15;

// Three figures, the middle one in front.
QPixmap figures(const QColor &back, const QColor &front)
{
    QPixmap picture(Width, Height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto figure = [&](int x, int y, const QColor &colour) {
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(x + 1, y, 4, 4));
        painter.drawRoundedRect(QRectF(x, y + 4.5, 6, 5), 2, 2);
    };
    figure(0, 3, back);
    figure(10, 3, back);
    figure(5, 5, front);
    return picture;
}

} // namespace

QIcon groupPicture()
{
    QIcon icon;
    icon.addPixmap(figures(QColor(0x40, 0x60, 0xa0), QColor(0x10, 0x20, 0x70)), QIcon::Normal);
    icon.addPixmap(figures(QColor(0xff, 0xe0, 0x80), QColor(0xff, 0xff, 0xff)), QIcon::Selected);
    return icon;
}

} // namespace venuebook::dialogs
