#pragma once

#include <QByteArray>
#include <QImage>

namespace rasterix {

struct DecodedPicture {
    QImage image;          // null when there is none
    bool tooLarge = false; // it announced more than one canvas holds, and nothing was decoded
};

// The first image of a picture file held in memory, through Qt's image readers (any format
// they know when `format` is empty). A picture that announces a size beyond the limits of one
// canvas (PictureLimits.h) is refused before anything is allocated for it.
DecodedPicture decodePicture(const QByteArray &bytes, const QByteArray &format = {});

} // namespace rasterix
