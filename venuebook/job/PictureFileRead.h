#pragma once

#include "platform/RunTimeError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace venuebook::job {

// The largest picture file a job reads whole: far beyond the largest sign's full-colour picture.
inline constexpr qint64 PictureFileSizeLimit = 64 * 1024 * 1024;

// The bytes of a picture file: a bitmap a message names, which may be a link to one, or a
// frame file the picture converter wrote beside its picture, which is read only when it is
// no link. Raises as platform::RegularFile::read does; never waits for a FIFO or reads a device.
QByteArray ReadPictureFile(QByteArrayView path, bool converterFrame);

// What the user is told of a picture file that could not be read: why, after the file cannot
// be opened, unless it simply is not there.
QString CannotReadPicture(QByteArrayView path, const platform::RunTimeError &error);

} // namespace venuebook::job
