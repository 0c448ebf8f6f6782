#include "platform/icons/generator/ProgramArt.h"

#include <QLinearGradient>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>

namespace platform::icons {

namespace {

// Every icon is drawn on a canvas of 64 units and scaled to its size.
constexpr qreal Canvas = 64;

const QColor Ink(0x1d, 0x2b, 0x3a);
const QColor Light(0xf4, 0xf6, 0xf8);
const QColor Amber(0xf2, 0xa9, 0x1f);
const QColor Led(0xff, 0x3b, 0x30);
const QColor LedGreen(0x4c, 0xd9, 0x64);

// The rounded tile every icon stands on, shaded from `top` to `bottom`.
void drawTile(QPainter &painter, const QColor &top, const QColor &bottom)
{
    QLinearGradient shade(0, 2, 0, 62);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.setPen(QPen(bottom.darker(150), 1.5));
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 59, 59), 12, 12);
}

// A sign board of lit and dark dots, `columns` by `rows` dots in `area`.
void drawBoard(QPainter &painter, const QRectF &area, int columns, int rows, const QColor &lit,
               bool (*isLit)(int column, int row))
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawRoundedRect(area, 2, 2);
    const qreal pitchX = (area.width() - 4) / columns;
    const qreal pitchY = (area.height() - 4) / rows;
    const qreal radius = qMin(pitchX, pitchY) * 0.36;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            painter.setBrush(isLit(column, row) ? lit : QColor(0x3a, 0x46, 0x54));
            painter.drawEllipse(QPointF(area.left() + 2 + pitchX * (column + 0.5), area.top() + 2 + pitchY * (row + 0.5)),
                                radius, radius);
        }
    }
}

bool diagonalDots(int column, int row)
{
    return (column + row) % 3 != 1;
}

// The letters "Hi" in a 5-row dot font, with a gap: what a sign would show.
bool greetingDots(int column, int row)
{
    static const char *const rows[] = {"X.X.X", "X.X..", "XXX.X", "X.X.X", "X.X.X"};
    return column < 5 && row < 5 && rows[row][column] == 'X';
}

void drawDiagnostics(QPainter &painter)
{
    drawTile(painter, QColor(0x3a, 0xa6, 0xa0), QColor(0x1f, 0x6e, 0x6a));
    drawBoard(painter, QRectF(8, 12, 40, 24), 6, 4, Led, diagonalDots);
    // A magnifier over the board's corner: the sign looked into.
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.setPen(QPen(Light, 4));
    painter.drawEllipse(QPointF(40, 38), 11, 11);
    painter.setPen(QPen(Amber, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(48, 46), QPointF(56, 54));
}

void drawQuillpad(QPainter &painter)
{
    drawTile(painter, QColor(0x4a, 0x86, 0xd8), QColor(0x25, 0x4e, 0x96));
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(Light);
    painter.drawRect(QRectF(14, 9, 30, 44));
    painter.setPen(QPen(QColor(0x3f, 0x5f, 0x7f), 3, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 5; ++line)
        painter.drawLine(QPointF(19, 17 + line * 7), QPointF(line == 4 ? 30 : 39, 17 + line * 7));
    // The pen across the sheet.
    painter.setPen(QPen(Amber, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(54, 12), QPointF(36, 44));
    painter.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(36, 44), QPointF(33, 50));
}

void drawVenuebook(QPainter &painter)
{
    drawTile(painter, QColor(0x58, 0xb0, 0x5a), QColor(0x2e, 0x74, 0x32));
    // An open book.
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(Light);
    QPainterPath left;
    left.moveTo(32, 52);
    left.cubicTo(24, 47, 16, 47, 8, 50);
    left.lineTo(8, 22);
    left.cubicTo(16, 19, 24, 19, 32, 24);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(32, 52);
    right.cubicTo(40, 47, 48, 47, 56, 50);
    right.lineTo(56, 22);
    right.cubicTo(48, 19, 40, 19, 32, 24);
    right.closeSubpath();
    painter.drawPath(left);
    painter.drawPath(right);
    // A sign on the left page, lines of sites on the right.
    drawBoard(painter, QRectF(12, 28, 16, 10), 4, 2, Led, diagonalDots);
    painter.setPen(QPen(Ink, 1.5));
    painter.drawLine(QPointF(20, 38), QPointF(20, 44));
    painter.setPen(QPen(QColor(0x3f, 0x5f, 0x7f), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 3; ++line)
        painter.drawLine(QPointF(37, 31 + line * 6), QPointF(51, 30 + line * 6));
    painter.setPen(QPen(Amber, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(44, 8), QPointF(44, 20));
}

void drawTallyhub(QPainter &painter)
{
    drawTile(painter, QColor(0x8e, 0x6c, 0xd0), QColor(0x55, 0x3a, 0x8e));
    // Jobs waiting in a column, and the mast that sends them.
    painter.setPen(QPen(Ink, 1.5));
    for (int job = 0; job < 3; ++job) {
        painter.setBrush(job == 0 ? Amber : Light);
        painter.drawRect(QRectF(9, 38 - job * 11, 18, 8));
    }
    painter.setPen(QPen(Light, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(44, 26), QPointF(37, 55));
    painter.drawLine(QPointF(44, 26), QPointF(51, 55));
    painter.drawLine(QPointF(40, 44), QPointF(48, 44));
    painter.setPen(QPen(Amber, 1.5));
    painter.setBrush(Amber);
    painter.drawEllipse(QPointF(44, 23), 3.5, 3.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Light, 3, Qt::SolidLine, Qt::RoundCap));
    for (int ring = 1; ring <= 2; ++ring) {
        const QRectF arc(44 - 7.0 * ring, 23 - 7.0 * ring, 14.0 * ring, 14.0 * ring);
        painter.drawArc(arc, 30 * 16, 120 * 16);
    }
}

void drawMimicor(QPainter &painter)
{
    drawTile(painter, QColor(0x5d, 0x6b, 0x7a), QColor(0x2c, 0x36, 0x42));
    // A screen that shows a sign.
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(Light);
    painter.drawRoundedRect(QRectF(7, 11, 50, 34), 3, 3);
    drawBoard(painter, QRectF(11, 15, 42, 26), 7, 5, LedGreen, greetingDots);
    painter.setPen(QPen(Light, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 46), QPointF(32, 52));
    painter.drawLine(QPointF(22, 54), QPointF(42, 54));
}

void drawKickstand(QPainter &painter)
{
    drawTile(painter, QColor(0xf0, 0x9a, 0x3a), QColor(0xb4, 0x5c, 0x12));
    // A sign set up on its stand, and the spark of a first start.
    drawBoard(painter, QRectF(8, 14, 36, 20), 6, 3, Led, diagonalDots);
    painter.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 34), QPointF(12, 54));
    painter.drawLine(QPointF(34, 34), QPointF(40, 54));
    painter.drawLine(QPointF(26, 34), QPointF(26, 48));
    QPainterPath star;
    const QPointF centre(48, 44);
    for (int point = 0; point < 8; ++point) {
        const qreal radius = point % 2 ? 3.5 : 10;
        const qreal angle = qreal(M_PI) / 4 * point - qreal(M_PI) / 2;
        const QPointF at = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        point ? star.lineTo(at) : star.moveTo(at);
    }
    star.closeSubpath();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(QColor(0xff, 0xf3, 0x9a));
    painter.drawPath(star);
}

void drawDockrail(QPainter &painter)
{
    drawTile(painter, QColor(0x5c, 0x7d, 0x9e), QColor(0x2b, 0x42, 0x5a));
    // The bar with its row of buttons.
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(QColor(0x3f, 0x5f, 0x7f));
    painter.drawRoundedRect(QRectF(5, 20, 54, 24), 6, 6);
    const QColor buttons[] = {Light, Amber, Light};
    for (int button = 0; button < 3; ++button) {
        painter.setBrush(buttons[button]);
        painter.drawRoundedRect(QRectF(10 + button * 16, 25, 12, 14), 3, 3);
    }
}

} // namespace

QImage drawProgramIcon(Program program, int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Canvas, size / Canvas);
    switch (program) {
    case Program::Diagnostics: drawDiagnostics(painter); break;
    case Program::Quillpad: drawQuillpad(painter); break;
    case Program::Venuebook: drawVenuebook(painter); break;
    case Program::Tallyhub: drawTallyhub(painter); break;
    case Program::Mimicor: drawMimicor(painter); break;
    case Program::Kickstand: drawKickstand(painter); break;
    case Program::Dockrail: drawDockrail(painter); break;
    }
    painter.end();
    return picture;
}

} // namespace platform::icons
