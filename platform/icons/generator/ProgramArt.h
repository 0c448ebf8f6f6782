#pragma once

#include "platform/icons/ProgramIcon.h"

#include <QImage>

namespace platform::icons {

// A program's icon drawn at one size (a square of `size` pixels with a clear background).
QImage drawProgramIcon(Program program, int size);

} // namespace platform::icons
