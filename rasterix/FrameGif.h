#pragma once

#include "rasterix/GifBlocks.h"

#include <QByteArray>

namespace rasterix {

// A GIF of one image of `bytes` alone: the file's header and global colour table, the image's
// blocks and a trailer. Its logical screen is the image's own size and the image sits at 0, 0,
// so that a reader gives exactly the image's own pixels, to be drawn at its left and top.
QByteArray frameGif(QByteArrayView bytes, const GifLayout &layout, const GifImage &image);

} // namespace rasterix
