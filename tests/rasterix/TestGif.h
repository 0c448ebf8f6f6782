#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <algorithm>
#include <utility>

// A small GIF writer for the tests: images of colour indexes, coded with frequent clear codes so
// that the codes never grow wider than one bit above the code size.
namespace testgif {

struct Image {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QList<int> pixels; // colour indexes, row by row from the top
    QList<QRgb> localTable;
    bool interlaced = false;
    bool control = false; // with a graphic control extension
    int delay = 0;
    int disposal = 0;
    int transparentIndex = -1;
};

inline void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// The table's size bits (size 2^(bits + 1)) and the table padded to that size.
inline int tableBits(const QList<QRgb> &table)
{
    int bits = 0;
    while ((2 << bits) < table.size())
        ++bits;
    return bits;
}

inline void appendTable(QByteArray &bytes, const QList<QRgb> &table)
{
    const int entries = 2 << tableBits(table);
    for (int i = 0; i < entries; ++i) {
        const QRgb colour = i < table.size() ? table.at(i) : qRgb(0, 0, 0);
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }
}

inline QByteArray lzw(const QList<int> &indexes, int codeSize)
{
    const int clear = 1 << codeSize;
    const int width = codeSize + 1;
    // Every code after the first adds a table entry; clearing this often keeps the width.
    const int codesPerClear = clear - 2;
    QByteArray packed;
    quint32 buffer = 0;
    int bufferBits = 0;
    auto put = [&](int code) {
        buffer |= quint32(code) << bufferBits;
        bufferBits += width;
        while (bufferBits >= 8) {
            packed.append(char(buffer & 0xFF));
            buffer >>= 8;
            bufferBits -= 8;
        }
    };
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (i % codesPerClear == 0)
            put(clear);
        put(indexes.at(i));
    }
    put(clear + 1);
    if (bufferBits > 0)
        packed.append(char(buffer & 0xFF));

    QByteArray blocks;
    blocks.append(char(codeSize));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray chunk = packed.mid(at, 255);
        blocks.append(char(chunk.size()));
        blocks.append(chunk);
    }
    blocks.append('\0');
    return blocks;
}

inline QList<int> interlacedRows(const Image &image)
{
    QList<int> rows;
    for (const auto &[start, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
        for (int y = start; y < image.height; y += step)
            rows.append(y);
    return rows;
}

inline QByteArray controlExtension(const Image &image)
{
    QByteArray bytes("\x21\xF9\x04", 3);
    bytes.append(char((image.disposal << 2) | (image.transparentIndex >= 0 ? 1 : 0)));
    appendWord(bytes, image.delay);
    bytes.append(char(std::max(image.transparentIndex, 0)));
    bytes.append('\0');
    return bytes;
}

inline QByteArray imageBlocks(const Image &image, const QList<QRgb> &globalTable)
{
    QByteArray bytes;
    if (image.control)
        bytes.append(controlExtension(image));
    bytes.append(char(0x2C));
    appendWord(bytes, image.left);
    appendWord(bytes, image.top);
    appendWord(bytes, image.width);
    appendWord(bytes, image.height);
    const bool local = !image.localTable.isEmpty();
    bytes.append(char((local ? 0x80 | tableBits(image.localTable) : 0) | (image.interlaced ? 0x40 : 0)));
    if (local)
        appendTable(bytes, image.localTable);

    QList<int> ordered;
    if (image.interlaced) {
        for (const int y : interlacedRows(image))
            ordered.append(image.pixels.mid(qsizetype(y) * image.width, image.width));
    } else {
        ordered = image.pixels;
    }
    const int bits = tableBits(local ? image.localTable : globalTable) + 1;
    bytes.append(lzw(ordered, std::max(2, bits)));
    return bytes;
}

// The header and logical screen descriptor, the global table, the images and the trailer.
inline QByteArray gif(int width, int height, const QList<QRgb> &globalTable, int backgroundIndex,
                      const QList<Image> &images, const QByteArray &beforeImages = {})
{
    QByteArray bytes("GIF89a");
    appendWord(bytes, width);
    appendWord(bytes, height);
    bytes.append(char(globalTable.isEmpty() ? 0 : 0x80 | 0x70 | tableBits(globalTable)));
    bytes.append(char(backgroundIndex));
    bytes.append('\0');
    if (!globalTable.isEmpty())
        appendTable(bytes, globalTable);
    bytes.append(beforeImages);
    for (const Image &image : images)
        bytes.append(imageBlocks(image, globalTable));
    bytes.append(char(0x3B));
    return bytes;
}

// An image of one colour index everywhere.
inline Image filled(int left, int top, int width, int height, int index)
{
    Image image;
    image.left = left;
    image.top = top;
    image.width = width;
    image.height = height;
    image.pixels = QList<int>(qsizetype(width) * height, index);
    return image;
}

// The image with a graphic control extension.
inline Image controlled(Image image, int delay, int disposal, int transparentIndex = -1)
{
    image.control = true;
    image.delay = delay;
    image.disposal = disposal;
    image.transparentIndex = transparentIndex;
    return image;
}

} // namespace testgif
