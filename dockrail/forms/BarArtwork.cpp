#include "dockrail/forms/BarArtwork.h"

#include "platform/icons/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dockrail::forms::BarArtwork {

namespace {

const QColor Ink(0x1d, 0x2b, 0x3a);
const QColor Steel(0x3f, 0x5f, 0x7f);
const QColor Light(0xe8, 0xee, 0xf4);
const QColor Amber(0xf2, 0xa9, 0x1f);

QPixmap blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    return picture;
}

void drawPlate(QPainter &painter, QRectF area)
{
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, Light);
    shade.setColorAt(1, QColor(0xa9, 0xb8, 0xc8));
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void drawEditor(QPainter &painter)
{
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(18, 6, 22, 29));
    painter.setPen(QPen(Steel, 1.5));
    for (int line = 0; line < 5; ++line)
        painter.drawLine(QPointF(22, 12 + line * 5), QPointF(36, 12 + line * 5));
    painter.setPen(QPen(Amber, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(46, 8), QPointF(33, 28));
    painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(33, 28), QPointF(31, 32));
}

void drawSign(QPainter &painter)
{
    painter.setPen(QPen(Ink, 2));
    painter.drawLine(QPointF(31, 26), QPointF(31, 37));
    painter.setBrush(Ink);
    painter.drawRoundedRect(QRectF(11, 7, 40, 19), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x3b, 0x30));
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 3; ++row) {
            if ((column + row) % 3 != 1)
                painter.drawEllipse(QPointF(15 + column * 4, 12 + row * 5), 1.3, 1.3);
        }
    }
}

void drawMast(QPainter &painter)
{
    painter.setPen(QPen(Ink, 2));
    painter.drawLine(QPointF(31, 17), QPointF(24, 38));
    painter.drawLine(QPointF(31, 17), QPointF(38, 38));
    painter.drawLine(QPointF(27, 30), QPointF(35, 30));
    painter.setBrush(Amber);
    painter.drawEllipse(QPointF(31, 15), 3, 3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Steel, 2, Qt::SolidLine, Qt::RoundCap));
    for (int ring = 1; ring <= 2; ++ring) {
        const QRectF arc(31 - 6.0 * ring, 15 - 6.0 * ring, 12.0 * ring, 12.0 * ring);
        painter.drawArc(arc, 30 * 16, 120 * 16);
        painter.drawArc(arc, 210 * 16, 120 * 16);
    }
}

void drawPalette(QPainter &painter)
{
    QPainterPath palette;
    palette.addEllipse(QRectF(12, 7, 38, 28));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(34, 22, 8, 7));
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(QColor(0xd9, 0xb3, 0x82));
    painter.drawPath(palette.subtracted(thumb));
    const QColor paints[] = {QColor(0xe5, 0x39, 0x35), QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5),
                             Amber};
    const QPointF spots[] = {{20, 15}, {28, 12}, {37, 14}, {19, 25}};
    painter.setPen(Qt::NoPen);
    for (int index = 0; index < 4; ++index) {
        painter.setBrush(paints[index]);
        painter.drawEllipse(spots[index], 3, 3);
    }
}

void drawFilm(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawRect(QRectF(9, 9, 44, 24));
    painter.setBrush(Light);
    for (int hole = 0; hole < 7; ++hole) {
        painter.drawRect(QRectF(11 + hole * 6, 10.5, 3, 2.5));
        painter.drawRect(QRectF(11 + hole * 6, 29, 3, 2.5));
    }
    const QColor frames[] = {QColor(0x1e, 0x88, 0xe5), Amber, QColor(0x43, 0xa0, 0x47)};
    for (int frame = 0; frame < 3; ++frame) {
        painter.setBrush(frames[frame]);
        painter.drawRect(QRectF(11 + frame * 14, 15, 12, 12));
    }
}

} // namespace

QPixmap face()
{
    const QSize size = bar::barSize();
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(0x5c, 0x7d, 0x9e));
    shade.setColorAt(0.5, Steel);
    shade.setColorAt(1, Ink);
    painter.fillRect(picture.rect(), shade);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.drawLine(QPointF(14, 6.5), QPointF(size.width() - 14, 6.5));
    painter.setPen(Light);
    QFont lettering = painter.font();
    lettering.setBold(true);
    lettering.setPixelSize(17);
    painter.setFont(lettering);
    painter.drawText(QRect(12, 0, 110, size.height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tarselink"));
    painter.setPen(QPen(Amber, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 50), QPointF(100, 50));
    return picture;
}

QPixmap button(bar::ButtonId id)
{
    QPixmap picture = blank(bar::buttonSize());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPlate(painter, QRectF(picture.rect()));
    switch (id) {
    case bar::ButtonId::Editor:
        drawEditor(painter);
        break;
    case bar::ButtonId::SiteManager:
        drawSign(painter);
        break;
    case bar::ButtonId::CommsManager:
        drawMast(painter);
        break;
    case bar::ButtonId::Paint:
        drawPalette(painter);
        break;
    case bar::ButtonId::Animation:
        drawFilm(painter);
        break;
    }
    return picture;
}

QIcon barIcon()
{
    return platform::icons::programIcon(platform::icons::Program::Dockrail);
}

} // namespace dockrail::forms::BarArtwork
