#include "platform/icons/PngPicture.h"

#include <QImageReader>

namespace platform::icons {

QImage readPngPicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform::icons
