#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace venuebook::job {

// The first file of a numbered picture run: the two characters before the path's last "."
// made "00". Nothing when its file name has no "." or fewer than two characters before it.
std::optional<QByteArray> firstNumberedPicture(QByteArrayView path);

// The next file of the run ("09" is followed by "10"); nothing after "99".
std::optional<QByteArray> nextNumberedPicture(const QByteArray &path);

// The frame file `index` of a converted picture: its path without the extension, then "."
// and the index in three digits.
QByteArray convertedFramePath(QByteArrayView picturePath, int index);

} // namespace venuebook::job
