#include "rasterix/Canvas.h"
#include "rasterix/PictureLimits.h"

#include <QPainter>

namespace rasterix {

std::optional<QImage> makeCanvas(int width, int height, QRgb background)
{
    if (width <= 0 || height <= 0 || qint64(width) * height > MaxCanvasPixels)
        return std::nullopt;
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull())
        return std::nullopt;
    canvas.fill(background);
    return canvas;
}

bool becomeCanvasOnBlack(QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        // ARGB32 turns premultiplied without a copy; other layouts need one.
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return !picture.isNull();
    }
}

bool drawStretched(QImage &canvas, const QImage &picture)
{
    QPainter painter;
    if (!painter.begin(&canvas))
        return false;
    painter.drawImage(canvas.rect(), picture);
    return painter.end();
}

void drawOver(QImage &canvas, const QImage &image, QPoint at)
{
    QPainter painter(&canvas);
    painter.drawImage(at, image);
}

void fillArea(QImage &canvas, const QRect &area, QRgb colour)
{
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area & canvas.rect(), QColor::fromRgb(colour));
}

void restoreArea(QImage &canvas, const QImage &saved, QPoint at)
{
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, saved);
}

} // namespace rasterix
