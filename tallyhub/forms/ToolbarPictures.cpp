#include "tallyhub/forms/ToolbarPictures.h"

#include "platform/icons/DrawnIcon.h"

#include <QPainter>

namespace tallyhub::forms::ToolbarPictures {

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Paper(0xFF, 0xFF, 0xF0);
const QColor Lines(0x40, 0x60, 0x80);

const QSize Size(Width, Height);

void jobSheet(QPainter &p)
{
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawRect(2, 1, 9, 12);
    p.setPen(Lines);
    for (int line = 3; line <= 11; line += 2)
        p.drawLine(4, line, 9, line);
}

} // namespace

QIcon viewJob()
{
    return platform::icons::drawnIcon(Size, [](QPainter &p) {
        jobSheet(p);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0xC0, 0xE0, 0xFF));
        p.drawEllipse(7, 5, 6, 6);
        p.setPen(QPen(QColor(0xA0, 0x70, 0x40), 2));
        p.drawLine(13, 11, 15, 13);
    });
}

QIcon removeJob()
{
    return platform::icons::drawnIcon(Size, [](QPainter &p) {
        jobSheet(p);
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
        p.drawLine(6, 6, 14, 14);
        p.drawLine(14, 6, 6, 14);
    });
}

QIcon about()
{
    return platform::icons::drawnIcon(Size, platform::icons::drawAboutPicture);
}

} // namespace tallyhub::forms::ToolbarPictures
