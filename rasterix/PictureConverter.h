#pragma once

#include "rasterix/ConverterError.h"
#include "rasterix/FrameFile.h"

#include <QString>

namespace rasterix {

// Turns the picture at `picturePath` into its numbered frame files beside it: one per image of
// an animated GIF, composited as a browser shows the animation, else one. Frame files written
// before a failure stay.
ConverterError convertPicture(const QString &picturePath, FrameMode mode);

} // namespace rasterix
