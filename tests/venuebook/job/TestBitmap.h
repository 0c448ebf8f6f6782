#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// Windows bitmap files built byte by byte for the tests: uncompressed, bottom-up, each row
// padded to four bytes.
namespace testbitmap {

// A palette colour: 0xRRGGBB.
using Colour = quint32;
inline int red(Colour c) { return int(c >> 16) & 0xFF; }
inline int green(Colour c) { return int(c >> 8) & 0xFF; }
inline int blue(Colour c) { return int(c) & 0xFF; }

inline void putU32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

inline void putU16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// `rows` from the top: palette indexes for 1, 4 and 8 bits, 0xRRGGBB for 24 bits.
inline QByteArray bitmap(int bits, int width, const QList<QList<quint32>> &rows, const QList<Colour> &palette = {})
{
    const int height = int(rows.size());
    const int rowSize = (bits * width + 31) / 32 * 4;
    const int pixelOffset = 54 + 4 * int(palette.size());
    QByteArray bytes(pixelOffset + rowSize * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(bytes, 2, quint32(bytes.size()));
    putU32(bytes, 10, quint32(pixelOffset));
    putU32(bytes, 14, 40);
    putU32(bytes, 18, quint32(width));
    putU32(bytes, 22, quint32(height));
    putU16(bytes, 26, 1);
    putU16(bytes, 28, quint16(bits));
    putU32(bytes, 46, quint32(palette.size()));
    for (int i = 0; i < palette.size(); ++i) {
        bytes[54 + 4 * i] = char(blue(palette[i]));
        bytes[55 + 4 * i] = char(green(palette[i]));
        bytes[56 + 4 * i] = char(red(palette[i]));
    }
    for (int r = 0; r < height; ++r) {
        char *row = bytes.data() + pixelOffset + (height - r - 1) * rowSize;
        for (int x = 0; x < width; ++x) {
            const quint32 value = rows[r][x];
            switch (bits) {
            case 24:
                row[3 * x] = char(value & 0xFF);
                row[3 * x + 1] = char((value >> 8) & 0xFF);
                row[3 * x + 2] = char((value >> 16) & 0xFF);
                break;
            case 8:
                row[x] = char(value);
                break;
            case 4:
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? value << 4 : value));
                break;
            default:
                if (value)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
                break;
            }
        }
    }
    return bytes;
}

// A picture of one palette index everywhere.
inline QByteArray filled(int bits, int width, int height, quint32 index, const QList<Colour> &palette)
{
    return bitmap(bits, width, QList<QList<quint32>>(height, QList<quint32>(width, index)), palette);
}

} // namespace testbitmap

// GIF files of images that are one colour index each, for the picture converter: a global
// table, a graphic control extension with each image's delay, the image coded with a clear
// code before every second index so that the codes stay three bits wide.
namespace testgifframes {

struct Frame {
    int colourIndex;
    int delay; // hundredths of a second
};

inline QByteArray word(int value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

inline QByteArray gif(int width, int height, const QList<testbitmap::Colour> &table, const QList<Frame> &frames)
{
    QByteArray bytes = "GIF89a" + word(width) + word(height);
    bytes += char(0x80 | 0x70 | 1); // a global table of four colours
    bytes += '\0';
    bytes += '\0';
    for (int i = 0; i < 4; ++i) {
        const testbitmap::Colour c = i < table.size() ? table[i] : 0;
        bytes += char(testbitmap::red(c));
        bytes += char(testbitmap::green(c));
        bytes += char(testbitmap::blue(c));
    }
    for (const Frame &frame : frames) {
        bytes += QByteArray("\x21\xF9\x04\x00", 4) + word(frame.delay) + QByteArray("\x00\x00", 2);
        bytes += char(0x2C) + word(0) + word(0) + word(width) + word(height) + '\0';
        QByteArray packed;
        quint32 buffer = 0;
        int bits = 0;
        const auto put = [&](int code) {
            buffer |= quint32(code) << bits;
            bits += 3;
            for (; bits >= 8; bits -= 8, buffer >>= 8)
                packed += char(buffer & 0xFF);
        };
        for (int i = 0; i < width * height; ++i) {
            if (i % 2 == 0)
                put(4);
            put(frame.colourIndex);
        }
        put(5);
        if (bits > 0)
            packed += char(buffer & 0xFF);
        bytes += '\x02';
        for (qsizetype at = 0; at < packed.size(); at += 255)
            bytes += char(qMin<qsizetype>(255, packed.size() - at)) + packed.mid(at, 255);
        bytes += '\0';
    }
    return bytes + char(0x3B);
}

} // namespace testgifframes
