#pragma once

class QPainter;

namespace venuebook::app::art {

// Draws the toolbar picture of a command, 16 by 15 pixels, pixel for pixel; false for a command
// without one. The pictures are drawn when the site manager is built and built into it as pixels.
bool drawToolbarPicture(QPainter &painter, int commandId);

} // namespace venuebook::app::art
