#pragma once

#include "dockrail/bar/BarButtons.h"

#include <QIcon>
#include <QPixmap>

// The bar's built-in pictures, drawn here rather than loaded, so the bar looks whole without
// any skin file.
namespace dockrail::forms::BarArtwork {

// The bar's face, of the bar's size.
QPixmap face();
// A button's picture, of the button's size.
QPixmap button(bar::ButtonId id);
// The icon of the bar's window and of its tray entry.
QIcon barIcon();

} // namespace dockrail::forms::BarArtwork
