#include "rasterix/DecodePicture.h"

#include "rasterix/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

namespace rasterix {

namespace {

// Room for the widest pixels a reader gives (16 bits a channel), in megabytes.
constexpr int AllocationLimitMegabytes = int(MaxCanvasPixels * 8 / (1024 * 1024));

} // namespace

DecodedPicture decodePicture(const QByteArray &bytes, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (size.isValid() && !fitsOneCanvas(size.width(), size.height()))
        return {QImage(), true};
    // A reader that cannot tell the size first still allocates no more than this.
    reader.setAllocationLimit(AllocationLimitMegabytes);
    return {reader.read(), false};
}

} // namespace rasterix
