#pragma once

#include <QPixmap>

namespace platform {

// The picture Fusion frames a group box with, copied out of Qt's resources when the suite was
// built, so that no PNG picture is read to draw it (reading one looks through every image
// format the system has). Null when the build found no such picture.
QPixmap fusionGroupBoxFramePicture();

} // namespace platform
