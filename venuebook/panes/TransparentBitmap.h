#pragma once

#include <QBitmap>
#include <QImage>
#include <QPixmap>

class QPainter;

namespace venuebook::panes {

// A picture drawn with one colour left out: the colour of its top-left pixel, so that the
// list's background shows through wherever the picture has it.
class TransparentBitmap {
public:
    TransparentBitmap() = default;
    explicit TransparentBitmap(QImage image);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool isNull() const { return m_image.isNull(); }
    QRgb transparentColor() const;

    // Draws the picture at (x, y); a picture that failed to load draws nothing.
    void Draw(QPainter &painter, int x, int y) const;

private:
    QImage m_image;
    mutable QPixmap m_masked; // made on first drawing
};

} // namespace venuebook::panes
