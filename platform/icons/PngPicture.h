#pragma once

#include <QImage>
#include <QString>

namespace platform::icons {

// A PNG picture read as one. A picture read without its format named first loads every image
// format the system has, to ask each whether it can read it.
QImage readPngPicture(const QString &path);

} // namespace platform::icons
