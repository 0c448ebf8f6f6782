#include "venuebook/app/art/ToolbarArt.h"

#include "venuebook/app/FrameCommandIds.h"

#include "platform/icons/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace venuebook::app::art {

namespace {

namespace Id = FrameCommandIds;

const QColor Ink(0x20, 0x20, 0x20);
const QColor Paper(0xFF, 0xFF, 0xF0);
const QColor Sign(0x30, 0x60, 0xC0);
const QColor Folder(0xE0, 0xB0, 0x40);
const QColor Go(0x20, 0x90, 0x30);
const QColor Stop(0xC0, 0x20, 0x20);

// A sign board on a post: the picture of a site.
void site(QPainter &p, int x, int y)
{
    p.setPen(Ink);
    p.setBrush(Sign);
    p.drawRect(x, y, 9, 5);
    p.drawLine(x + 4, y + 6, x + 4, y + 9);
    p.setPen(Qt::yellow);
    p.drawPoint(x + 2, y + 2);
    p.drawPoint(x + 4, y + 2);
    p.drawPoint(x + 6, y + 2);
}

void plus(QPainter &p, int x, int y)
{
    p.setPen(QPen(Go, 2));
    p.drawLine(x, y + 2, x + 4, y + 2);
    p.drawLine(x + 2, y, x + 2, y + 4);
}

void folder(QPainter &p)
{
    p.setPen(Ink);
    p.setBrush(Folder);
    QPainterPath path;
    path.moveTo(1, 4);
    path.lineTo(5, 4);
    path.lineTo(6, 6);
    path.lineTo(14, 6);
    path.lineTo(14, 13);
    path.lineTo(1, 13);
    path.closeSubpath();
    p.drawPath(path);
}

void group(QPainter &p, int x, int y)
{
    site(p, x, y);
    site(p, x + 3, y + 3);
}

// Lines of text on a sheet: the picture of a message.
void message(QPainter &p, int x, int y)
{
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawRect(x, y, 8, 10);
    for (int line = 2; line < 10; line += 2)
        p.drawLine(x + 2, y + line, x + 6, y + line);
}

} // namespace

bool drawToolbarPicture(QPainter &p, int id)
{
    switch (id) {
    case Id::NewSite:
        site(p, 1, 3);
        plus(p, 10, 9);
        break;
    case Id::OpenSite:
        folder(p);
        site(p, 5, 1);
        break;
    case Id::NewGroup:
        group(p, 0, 1);
        plus(p, 10, 9);
        break;
    case Id::OpenGroup:
        folder(p);
        site(p, 2, 0);
        site(p, 6, 2);
        break;
    case Id::Remove:
        p.setPen(QPen(Stop, 2));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
        break;
    case Id::Add:
        message(p, 1, 2);
        plus(p, 10, 5);
        break;
    case Id::Insert:
        message(p, 6, 2);
        p.setPen(QPen(Go, 2));
        p.drawLine(0, 7, 4, 7);
        p.drawLine(2, 5, 4, 7);
        p.drawLine(2, 9, 4, 7);
        break;
    case Id::Replace:
        message(p, 1, 2);
        message(p, 6, 3);
        break;
    case Id::Schedule:
        p.setPen(Ink);
        p.setBrush(Paper);
        p.drawEllipse(1, 0, 13, 13);
        p.drawLine(7, 6, 7, 2);
        p.drawLine(7, 6, 10, 8);
        break;
    case Id::Edit:
        message(p, 1, 2);
        p.setPen(QPen(Folder, 2));
        p.drawLine(7, 12, 14, 4);
        p.setPen(Ink);
        p.drawPoint(6, 13);
        break;
    case Id::Transmit:
        p.setPen(QPen(Ink, 1));
        p.drawLine(7, 4, 7, 14);
        p.drawLine(4, 14, 10, 14);
        p.setPen(QPen(Sign, 1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(3, 0, 9, 9, 30 * 16, 120 * 16);
        p.drawArc(0, -3, 15, 15, 30 * 16, 120 * 16);
        break;
    case Id::About:
        // Drawn without a font: the first text drawn would load one during the start-up.
        platform::icons::drawAboutPicture(p);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace venuebook::app::art
