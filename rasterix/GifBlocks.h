#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRgb>

namespace rasterix {

// One image of a GIF as the block walk finds it: where its bytes lie in the file and what its
// graphic control extension and image descriptor say.
struct GifImage {
    // From its graphic control extension (or from its image descriptor when it has none) to
    // the end of its image data; the blocks between the two are part of it.
    qsizetype start = 0;
    qsizetype descriptor = 0;
    qsizetype end = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delay = 0;    // hundredths of a second
    int disposal = 0; // 0-7
    bool transparent = false;
};

// What the header and the block walk make of a file that starts with "GIF".
struct GifLayout {
    int width = 0;
    int height = 0;
    qsizetype globalTableSize = 0; // bytes
    // The global table's entry at the background index; black without a table or when the
    // index lies beyond it.
    QRgb background = qRgb(0, 0, 0);
    // Every image whose blocks lie whole within the file, in file order.
    QList<GifImage> images;
};

bool startsAsGif(QByteArrayView bytes);

// Reads the header and walks the blocks after it. The walk ends at the first byte that starts
// no block it knows, or at a block that would end past the end of the file; a file too short
// for its header and global colour table has no images.
GifLayout walkGif(QByteArrayView bytes);

} // namespace rasterix
