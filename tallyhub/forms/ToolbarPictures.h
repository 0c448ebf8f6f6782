#pragma once

#include <QIcon>

namespace tallyhub::forms::ToolbarPictures {

// The toolbar buttons' pictures are 16 by 15 pixels.
inline constexpr int Width = 16;
inline constexpr int Height = 15;

// View Job: a job's sheet under a magnifier.
QIcon viewJob();
// Remove Job: the job's sheet struck out.
QIcon removeJob();
QIcon about();

} // namespace tallyhub::forms::ToolbarPictures
