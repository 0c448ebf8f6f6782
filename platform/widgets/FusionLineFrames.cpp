#include "platform/widgets/FusionLineFrames.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace platform {

namespace {

// Fusion's outline colour of a palette; see-through when the window has a picture for its ground.
QColor fusionOutline(const QPalette &palette)
{
    if (palette.window().style() == Qt::TexturePattern)
        return QColor(0, 0, 0, 160);
    return palette.window().color().darker(140);
}

bool plainColour(const QBrush &brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

// Whether a one-pixel rectangle filled gives exactly the pixels a one-pixel pen sets.
bool paintsPixelForPixel(const QPainter &painter)
{
    // The device's own scale counted in: on a scaled screen a pen's pixel is not a rectangle's.
    const QTransform transform = painter.deviceTransform();
    return !painter.testRenderHint(QPainter::Antialiasing) && transform.type() <= QTransform::TxTranslate
        && transform.dx() == qRound(transform.dx()) && transform.dy() == qRound(transform.dy())
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

// The pixels of a line from `from` to `to`, across or down.
QRect lineRect(QPoint from, QPoint to)
{
    return QRect(from, to).normalized();
}

void fillOutline(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (rect.width() <= 2 || rect.height() <= 2) {
        painter.fillRect(rect, colour);
        return;
    }
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

} // namespace

bool drawFusionLineFrame(QStyle::PrimitiveElement element, const QStyleOption &option, QPainter &painter,
                         const QWidget *widget)
{
    if (!paintsPixelForPixel(painter) || option.rect.width() < 1 || option.rect.height() < 1)
        return false;
    const QColor outline = fusionOutline(option.palette);
    if (outline.alpha() != 255)
        return false;
    const QRect rect = option.rect;
    switch (element) {
    case QStyle::PE_Frame:
        // A combo box's list is framed as a menu.
        if (widget && widget->inherits("QComboBoxPrivateContainer"))
            return false;
        fillOutline(painter, rect, outline.lighter(108));
        return true;
    case QStyle::PE_FrameWindow: {
        const QBrush light = option.palette.light();
        if (!plainColour(light) || rect.width() < 4 || rect.height() < 4)
            return false;
        fillOutline(painter, rect, outline.darker(150));
        const QColor shade = option.palette.window().color().darker(120);
        painter.fillRect(lineRect({rect.left() + 1, rect.top() + 1}, {rect.left() + 1, rect.bottom() - 1}), light.color());
        painter.fillRect(lineRect({rect.left() + 1, rect.bottom() - 1}, {rect.right() - 2, rect.bottom() - 1}), shade);
        painter.fillRect(lineRect({rect.right() - 1, rect.top() + 1}, {rect.right() - 1, rect.bottom() - 1}), shade);
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
