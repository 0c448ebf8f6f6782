#pragma once

#include <QByteArray>
#include <QImage>

namespace rasterix {

// The most memory one picture, frame or canvas may take, at four bytes a pixel.
inline constexpr qint64 PictureByteLimit = 256 * 1024 * 1024;

// The first image of a picture file held in memory, through Qt's image readers (any format
// they know when `format` is empty); a null image when none of them takes it or when it would
// be larger than PictureByteLimit.
QImage decodePicture(const QByteArray &bytes, const QByteArray &format = {});

} // namespace rasterix
