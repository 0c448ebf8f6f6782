#include "rasterix/DecodePicture.h"

#include <QBuffer>
#include <QImageReader>

namespace rasterix {

QImage decodePicture(const QByteArray &bytes, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    // A picture that announces a huge size is refused before anything is allocated.
    reader.setAllocationLimit(int(PictureByteLimit / (1024 * 1024)));
    return reader.read();
}

} // namespace rasterix
