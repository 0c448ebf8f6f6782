#pragma once

#include "venuebook/job/PictureRows.h"

#include <QIODevice>
#include <QList>

namespace venuebook::job {

// Why a bitmap file is not taken.
enum class BitmapFault {
    None,
    NotBitmap,   // no "BM" at its start
    Unsupported, // another header, bit count or size, or the pixels do not lie in the file
    Compressed,
    TrueColour, // 24 bits for a site without full colour
};

// An uncompressed Windows bitmap of 1, 4, 8 or 24 bits per pixel, read from a device that
// stays open while its rows are read. Its palette is turned into the site's pixels once: a
// 1-bit bitmap lights red where its bits are clear (the drawing of a black-on-white bitmap),
// a colour-code site takes each colour's code. Indexes past the palette are unlit.
class BitmapFile : public PictureRows {
public:
    BitmapFault open(QIODevice &device, bool fullColour);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    int bitCount() const { return m_bitCount; }
    qint64 rowSize() const { return m_rowSize; }
    QList<quint32> row(int row) override;

private:
    QIODevice *m_device = nullptr;
    bool m_fullColour = false;
    qint64 m_pixelOffset = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bitCount = 0;
    qint64 m_rowSize = 0;
    QList<quint32> m_palette;
};

} // namespace venuebook::job
