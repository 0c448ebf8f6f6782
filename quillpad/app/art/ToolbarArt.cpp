#include "quillpad/app/art/ToolbarArt.h"

#include "quillpad/app/FrameCommandIds.h"

#include "platform/icons/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace quillpad::app::art {

namespace {

namespace Id = FrameCommandIds;

const QColor Ink(0x20, 0x20, 0x20);
const QColor Paper(0xFF, 0xFF, 0xF0);
const QColor Steel(0x40, 0x60, 0x80);
const QColor Folder(0xE0, 0xB0, 0x40);
const QColor Disk(0x30, 0x50, 0xA0);
const QColor Led(0xE0, 0x30, 0x20);
const QColor Waves(0x30, 0x60, 0xC0);

// A sheet with its top right corner folded, `width` by `height` from (x, y).
void sheet(QPainter &p, int x, int y, int width, int height)
{
    QPainterPath outline;
    outline.moveTo(x, y);
    outline.lineTo(x + width - 3, y);
    outline.lineTo(x + width, y + 3);
    outline.lineTo(x + width, y + height);
    outline.lineTo(x, y + height);
    outline.closeSubpath();
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawPath(outline);
    p.drawLine(x + width - 3, y, x + width - 3, y + 3);
    p.drawLine(x + width - 3, y + 3, x + width, y + 3);
}

void lines(QPainter &p, int x, int y, int width, int count)
{
    p.setPen(Steel);
    for (int line = 0; line < count; ++line)
        p.drawLine(x, y + line * 2, x + width - 1, y + line * 2);
}

// A digit of a 3 by 5 dot font at (x, y).
void digit(QPainter &p, int x, int y, int value)
{
    static const char *const shapes[][5] = {
        {"010", "110", "010", "010", "111"}, {"111", "001", "111", "100", "111"}, {"111", "001", "011", "001", "111"},
        {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
    };
    p.setPen(Ink);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (shapes[value - 1][row][column] == '1')
                p.drawPoint(x + column, y + row);
        }
    }
}

void folder(QPainter &p)
{
    QPainterPath back;
    back.moveTo(1, 3);
    back.lineTo(5, 3);
    back.lineTo(6, 5);
    back.lineTo(13, 5);
    back.lineTo(13, 13);
    back.lineTo(1, 13);
    back.closeSubpath();
    p.setPen(Ink);
    p.setBrush(Folder.darker(115));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(3, 7);
    front.lineTo(15, 7);
    front.lineTo(13, 13);
    front.lineTo(1, 13);
    front.closeSubpath();
    p.setBrush(Folder);
    p.drawPath(front);
}

void floppy(QPainter &p)
{
    p.setPen(Ink);
    p.setBrush(Disk);
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Paper);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(4, 9, 7, 5);
    p.setPen(Disk);
    p.drawLine(8, 2, 8, 4);
}

void scissors(QPainter &p)
{
    p.setPen(Ink);
    p.drawLine(4, 1, 9, 9);
    p.drawLine(11, 1, 6, 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Led, 1));
    p.drawEllipse(2, 9, 4, 4);
    p.drawEllipse(9, 9, 4, 4);
}

void clipboard(QPainter &p)
{
    p.setPen(Ink);
    p.setBrush(QColor(0xA0, 0x70, 0x40));
    p.drawRect(1, 2, 10, 12);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(4, 1, 4, 2);
    sheet(p, 6, 5, 8, 9);
    lines(p, 8, 8, 4, 3);
}

void printer(QPainter &p)
{
    sheet(p, 4, 1, 8, 6);
    p.setPen(Ink);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(1, 6, 14, 5);
    p.setBrush(Paper);
    p.drawRect(3, 10, 10, 4);
    p.setPen(QColor(0x20, 0xA0, 0x30));
    p.drawPoint(12, 8);
}

// A sign on the screen: what the simulator shows.
void simulatedSign(QPainter &p)
{
    p.setPen(Ink);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(0, 1, 15, 10);
    p.setBrush(Ink);
    p.drawRect(2, 3, 11, 6);
    p.setPen(Led);
    for (int column = 0; column < 5; ++column)
        p.drawPoint(3 + column * 2, column % 2 ? 5 : 7);
    p.setPen(Ink);
    p.drawLine(7, 12, 7, 13);
    p.drawLine(4, 14, 11, 14);
}

void mast(QPainter &p)
{
    p.setPen(Ink);
    p.drawLine(7, 5, 4, 14);
    p.drawLine(7, 5, 10, 14);
    p.drawLine(5, 11, 9, 11);
    p.setPen(Waves);
    p.setBrush(Qt::NoBrush);
    p.drawArc(3, 0, 9, 9, 30 * 16, 120 * 16);
    p.drawArc(0, -3, 15, 15, 30 * 16, 120 * 16);
}

void snippet(QPainter &p, int number)
{
    // A scrap of message: a sheet with a torn foot.
    QPainterPath scrap;
    scrap.moveTo(1, 1);
    scrap.lineTo(10, 1);
    scrap.lineTo(10, 10);
    scrap.lineTo(8, 12);
    scrap.lineTo(6, 10);
    scrap.lineTo(4, 12);
    scrap.lineTo(1, 10);
    scrap.closeSubpath();
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawPath(scrap);
    lines(p, 3, 3, 6, 3);
    p.setBrush(QColor(0xFF, 0xE0, 0x60));
    p.drawRect(10, 8, 5, 6);
    digit(p, 11, 9, number);
}

} // namespace

bool drawToolbarPicture(QPainter &p, int id)
{
    switch (id) {
    case Id::New:
        sheet(p, 3, 1, 10, 13);
        break;
    case Id::Open:
        folder(p);
        break;
    case Id::Save:
        floppy(p);
        break;
    case Id::Cut:
        scissors(p);
        break;
    case Id::Copy:
        sheet(p, 1, 1, 8, 10);
        lines(p, 3, 4, 4, 3);
        sheet(p, 6, 4, 8, 10);
        lines(p, 8, 7, 4, 3);
        break;
    case Id::Paste:
        clipboard(p);
        break;
    case Id::Print:
        printer(p);
        break;
    case Id::Simulate:
        simulatedSign(p);
        break;
    case Id::Transmit:
        mast(p);
        break;
    case Id::About:
        platform::icons::drawAboutPicture(p);
        break;
    default:
        if (id < Id::FirstSnippet || id > Id::LastSnippet)
            return false;
        snippet(p, id - Id::FirstSnippet + 1);
        break;
    }
    return true;
}

} // namespace quillpad::app::art
