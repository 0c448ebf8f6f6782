#pragma once

#include <QIcon>

namespace venuebook::app::ToolbarIcons {

// The toolbar buttons' pictures are 16 by 15 pixels.
inline constexpr int Width = 16;
inline constexpr int Height = 15;

// The picture of a toolbar command, built in as its pixels; a null icon for a command without one.
QIcon of(int commandId);

} // namespace venuebook::app::ToolbarIcons
