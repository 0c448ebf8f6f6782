// The GIF block walk over any bytes, and the stand-alone GIF of every image it finds, which
// must walk again to that one image alone, at 0, 0 on a screen of its own size.
#include "fuzz/FuzzInput.h"

#include "rasterix/FrameGif.h"
#include "rasterix/GifBlocks.h"

using fuzz::check;
using namespace rasterix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const GifLayout layout = walkGif(bytes);
    check(layout.globalTableSize % 3 == 0 && layout.globalTableSize <= 768);
    qsizetype previousEnd = 13 + layout.globalTableSize;
    for (const GifImage &image : layout.images) {
        check(previousEnd <= image.start && image.start <= image.descriptor);
        check(image.descriptor + 11 <= image.end && image.end <= bytes.size());
        check(image.disposal >= 0 && image.disposal <= 7);
        previousEnd = image.end;

        const QByteArray frame = frameGif(bytes, layout, image);
        check(frame.size() == 13 + layout.globalTableSize + (image.end - image.start) + 1);
        const GifLayout alone = walkGif(frame);
        check(alone.images.size() == 1);
        const GifImage &again = alone.images.at(0);
        check(alone.width == image.width && alone.height == image.height);
        check(again.left == 0 && again.top == 0 && again.width == image.width && again.height == image.height);
        check(again.delay == image.delay && again.disposal == image.disposal && again.transparent == image.transparent);
        check(again.start == 13 + layout.globalTableSize && again.end == frame.size() - 1);
    }
    return 0;
}
