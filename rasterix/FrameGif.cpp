#include "rasterix/FrameGif.h"

namespace rasterix {

namespace {

void putWord(QByteArray &bytes, qsizetype at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

} // namespace

QByteArray frameGif(QByteArrayView bytes, const GifLayout &layout, const GifImage &image)
{
    const qsizetype headerSize = 13 + layout.globalTableSize;
    QByteArray frame;
    frame.reserve(headerSize + image.end - image.start + 1);
    frame.append(bytes.first(headerSize));
    putWord(frame, 6, image.width);
    putWord(frame, 8, image.height);
    const qsizetype descriptor = frame.size() + image.descriptor - image.start;
    frame.append(bytes.sliced(image.start, image.end - image.start));
    putWord(frame, descriptor + 1, 0);
    putWord(frame, descriptor + 3, 0);
    frame.append(char(0x3B));
    return frame;
}

} // namespace rasterix
