#include "venuebook/job/BitmapFile.h"

#include "suite/picture/ColorCode.h"

#include <QtEndian>

namespace venuebook::job {

namespace {

constexpr qint64 HeadersSize = 54; // file header and the 40-byte information header
constexpr quint32 InformationHeaderSize = 40;
// The largest side a dots picture's four size digits carry.
constexpr qint64 MaxSide = 0xFFFF;

quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

qint32 i32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 pixelOf(int red, int green, int blue, bool fullColour)
{
    if (fullColour)
        return quint32(red) << 16 | quint32(green) << 8 | quint32(blue);
    return quint32(quint8(suite::picture::ColorCodeOf(red, green, blue)));
}

} // namespace

BitmapFault BitmapFile::open(QIODevice &device, bool fullColour)
{
    m_device = &device;
    m_fullColour = fullColour;
    const qint64 fileSize = device.size();
    if (!device.seek(0))
        return BitmapFault::NotBitmap;
    const QByteArray header = device.read(HeadersSize);
    if (header.size() < 2 || !header.startsWith("BM"))
        return BitmapFault::NotBitmap;
    if (header.size() < HeadersSize || u32(header, 14) != InformationHeaderSize)
        return BitmapFault::Unsupported;
    if (u32(header, 30) != 0)
        return BitmapFault::Compressed;
    const int bitCount = u16(header, 28);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return BitmapFault::Unsupported;
    if (bitCount == 24 && !fullColour)
        return BitmapFault::TrueColour;

    const qint32 width = i32(header, 18);
    const qint32 height = i32(header, 22);
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return BitmapFault::Unsupported;
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    m_rowSize = (qint64(bitCount) * width + 31) / 32 * 4;
    m_pixelOffset = u32(header, 10);
    if (m_pixelOffset < HeadersSize || m_pixelOffset + m_rowSize * height > fileSize)
        return BitmapFault::Unsupported;

    m_palette.clear();
    if (bitCount == 1) {
        m_palette = {offPixel(fullColour), fullColour ? 0xFF0000u : quint32('1')};
    } else if (bitCount != 24) {
        const qint64 entries = qint64(1) << bitCount;
        qint64 count = u32(header, 46);
        if (count == 0 || count > entries)
            count = entries;
        count = qMin(count, (fileSize - HeadersSize) / 4);
        const QByteArray colours = device.read(count * 4);
        for (qsizetype at = 0; at + 4 <= colours.size(); at += 4)
            m_palette.append(pixelOf(quint8(colours[at + 2]), quint8(colours[at + 1]), quint8(colours[at]), fullColour));
    }
    return BitmapFault::None;
}

QList<quint32> BitmapFile::row(int row)
{
    if (!m_device || row < 0 || row >= m_height || !m_device->seek(m_pixelOffset + (m_height - row - 1) * m_rowSize))
        return {};
    const QByteArray bytes = m_device->read(m_rowSize);
    if (bytes.size() < m_rowSize)
        return {};
    const quint32 off = offPixel(m_fullColour);
    auto fromPalette = [&](int index) { return index < m_palette.size() ? m_palette[index] : off; };
    QList<quint32> pixels;
    pixels.reserve(m_width);
    for (int x = 0; x < m_width; ++x) {
        switch (m_bitCount) {
        case 24: {
            const qsizetype at = qsizetype(x) * 3;
            pixels.append(pixelOf(quint8(bytes[at + 2]), quint8(bytes[at + 1]), quint8(bytes[at]), true));
            break;
        }
        case 8:
            pixels.append(fromPalette(quint8(bytes[x])));
            break;
        case 4: {
            const quint8 pair = quint8(bytes[x / 2]);
            pixels.append(fromPalette(x % 2 == 0 ? pair >> 4 : pair & 0x0F));
            break;
        }
        default: {
            // A set bit is the background of a monochrome bitmap.
            const bool set = (quint8(bytes[x / 8]) >> (7 - x % 8)) & 1;
            pixels.append(fromPalette(set ? 0 : 1));
            break;
        }
        }
    }
    return pixels;
}

} // namespace venuebook::job
