#pragma once

#include <QIcon>
#include <QSize>

#include <functional>

class QPainter;

namespace platform::icons {

// A picture of `size` drawn by `draw` on a clear background, pixel for pixel (no smoothing),
// as the small pictures of toolbars are.
QIcon drawnIcon(QSize size, const std::function<void(QPainter &)> &draw);

// The toolbars' picture of About: an "i" on a blue disc, 15 pixels across.
void drawAboutPicture(QPainter &painter);

} // namespace platform::icons
