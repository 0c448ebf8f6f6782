#include "platform/widgets/FusionFramePicture.h"

#include <QImage>

namespace platform {

namespace style_pictures {
extern const int groupBoxFrameWidth;
extern const int groupBoxFrameHeight;
extern const unsigned int groupBoxFramePixels[];
} // namespace style_pictures

QPixmap fusionGroupBoxFramePicture()
{
    using namespace style_pictures;
    if (groupBoxFrameWidth <= 0 || groupBoxFrameHeight <= 0)
        return {};
    const QImage picture(reinterpret_cast<const uchar *>(groupBoxFramePixels), groupBoxFrameWidth,
                         groupBoxFrameHeight, groupBoxFrameWidth * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(picture);
}

} // namespace platform
