#include "platform/widgets/StretchedFrame.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>
#include <optional>
#include <utility>

namespace platform {

namespace {

// For each colour, a brush of it that paints exactly it, if there is one: a plain colour blends as
// the stretched picture does once it lands on a clear pixel as that pixel. The colours are tried
// side by side on one clear row.
QList<std::optional<QBrush>> brushesOf(const QList<QRgb> &colours)
{
    QImage row(int(colours.size()), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QList<QColor> tried;
    {
        QPainter painter(&row);
        for (int i = 0; i < colours.size(); ++i) {
            tried.append(QColor::fromRgba(qUnpremultiply(colours.at(i))));
            painter.fillRect(QRect(i, 0, 1, 1), tried.last());
        }
    }
    QList<std::optional<QBrush>> brushes;
    for (int i = 0; i < colours.size(); ++i) {
        if (row.pixel(i, 0) == colours.at(i))
            brushes.append(QBrush(tried.at(i)));
        else
            brushes.append(std::nullopt);
    }
    return brushes;
}

// The one colour of the picture's pixels from `from` on, `count` steps of `step`, if they have one.
std::optional<QRgb> oneColour(const QImage &image, QPoint from, QPoint step, int count)
{
    // Premultiplied pixels are alike exactly when their colours are.
    const uchar *bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    const auto stored = [&](QPoint at) { return reinterpret_cast<const QRgb *>(bits + at.y() * stride)[at.x()]; };
    const QRgb first = stored(from);
    for (int i = 1; i < count; ++i) {
        if (stored(from + i * step) != first)
            return std::nullopt;
    }
    return image.pixel(from);
}

} // namespace

StretchedFrame::StretchedFrame(const QPixmap &picture, int margin) : m_picture(picture), m_margin(margin)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int inner = image.width() - 2 * margin;
    const int innerHeight = image.height() - 2 * margin;
    if (margin <= 0 || inner <= 0 || innerHeight <= 0)
        return;
    // The colours of the top rows, then of the left columns, then of the middle.
    QList<QRgb> colours;
    for (int i = 0; i < margin; ++i) {
        const auto topRow = oneColour(image, {margin, i}, {1, 0}, inner);
        const auto bottomRow = oneColour(image, {margin, image.height() - margin + i}, {1, 0}, inner);
        if (!topRow || !bottomRow)
            return;
        colours.append(*topRow);
    }
    for (int i = 0; i < margin; ++i) {
        const auto leftColumn = oneColour(image, {i, margin}, {0, 1}, innerHeight);
        const auto rightColumn = oneColour(image, {image.width() - margin + i, margin}, {0, 1}, innerHeight);
        if (!leftColumn || !rightColumn)
            return;
        colours.append(*leftColumn);
    }
    std::optional<QRgb> middle = oneColour(image, {margin, margin}, {1, 0}, inner);
    for (int y = margin + 1; middle && y < image.height() - margin; ++y) {
        if (oneColour(image, {margin, y}, {1, 0}, inner) != middle)
            middle.reset();
    }
    if (!middle)
        return;
    colours.append(*middle);
    const QList<std::optional<QBrush>> brushes = brushesOf(colours);
    QList<QBrush> top, left;
    for (int i = 0; i < brushes.size(); ++i) {
        if (!brushes.at(i))
            return;
        (i < margin ? top : left).append(*brushes.at(i));
    }
    const QBrush middleBrush = left.takeLast();
    m_top = top;
    m_left = left;
    m_middle = middleBrush;
}

// Filled colours and a scaled picture land alike where the picture is blended over what is there,
// whole, on whole pixels of a raster picture.
bool StretchedFrame::fillsTheSame(const QPainter &painter, const QRect &frame) const
{
    const QTransform &transform = painter.deviceTransform();
    return !m_top.isEmpty() && frame.width() > 2 * m_margin && frame.height() > 2 * m_margin
           && painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver
           && transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
           && transform.dy() == std::floor(transform.dy()) && painter.paintEngine()
           && painter.paintEngine()->type() == QPaintEngine::Raster && painter.device()
           && painter.device()->devicePixelRatio() == 1.0 && m_picture.devicePixelRatio() == 1.0;
}

void StretchedFrame::draw(QPainter &painter, const QRect &frame) const
{
    const QMargins margins(m_margin, m_margin, m_margin, m_margin);
    if (!fillsTheSame(painter, frame)) {
        qDrawBorderPixmap(&painter, frame, margins, m_picture);
        return;
    }
    // Only the parts the clip leaves anything of.
    const QRect visible = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() & frame : frame;
    const auto shows = [&visible](const QRect &part) { return part.intersects(visible); };
    const int m = m_margin;
    const QRect inner = frame - margins;
    const QSize corner(m, m);
    const int right = m_picture.width() - m;
    const int bottom = m_picture.height() - m;
    const QRect top(inner.left(), frame.top(), inner.width(), m);
    const QRect left(frame.left(), inner.top(), m, inner.height());
    const QRect rightSide(inner.right() + 1, inner.top(), m, inner.height());
    const QRect bottomSide(inner.left(), inner.bottom() + 1, inner.width(), m);
    const std::pair<QPoint, QPoint> corners[] = {{frame.topLeft(), {0, 0}},
                                                 {{rightSide.left(), frame.top()}, {right, 0}},
                                                 {{frame.left(), bottomSide.top()}, {0, bottom}},
                                                 {{rightSide.left(), bottomSide.top()}, {right, bottom}}};
    for (const auto &[at, from] : corners) {
        if (shows(QRect(at, corner)))
            painter.drawPixmap(at, m_picture, QRect(from, corner));
    }
    for (int i = 0; i < m; ++i) {
        if (shows(top))
            painter.fillRect(QRect(top.left(), top.top() + i, top.width(), 1), m_top.at(i));
        if (shows(left))
            painter.fillRect(QRect(left.left() + i, left.top(), 1, left.height()), m_left.at(i));
    }
    // Smoothly scaled, the far sides blend a row or column with the next: they are drawn as
    // qDrawBorderPixmap draws them.
    if (shows(rightSide)) {
        const QRectF source(right, m, m, m_picture.height() - 2 * m);
        const auto side = QPainter::PixmapFragment::create(QRectF(rightSide).center(), source, 1,
                                                           rightSide.height() / source.height());
        painter.drawPixmapFragments(&side, 1, m_picture);
    }
    if (shows(bottomSide)) {
        const QRectF source(m, bottom, m_picture.width() - 2 * m, m);
        const auto side = QPainter::PixmapFragment::create(QRectF(bottomSide).center(), source,
                                                           bottomSide.width() / source.width(), 1);
        painter.drawPixmapFragments(&side, 1, m_picture);
    }
    if (shows(inner))
        painter.fillRect(inner, m_middle);
}

} // namespace platform
