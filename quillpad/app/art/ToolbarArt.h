#pragma once

class QPainter;

namespace quillpad::app::art {

// Draws the toolbar picture of a command, 16 by 15 pixels, pixel for pixel; false for a command
// without one. The pictures are drawn when the editor is built and built into it as pixels.
bool drawToolbarPicture(QPainter &painter, int commandId);

} // namespace quillpad::app::art
