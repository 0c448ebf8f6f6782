#pragma once

#include "quillpad/icons/IconStyle.h"
#include "suite/message/ControlCodes.h"

#include <QImage>

// Draws the code pictures of the message editor: one labelled tile per code.
namespace quillpad::icons {

QImage drawCodeTile(const suite::message::ControlCode &code, IconStyle style);

// The tile for a code that has no picture of its own.
QImage drawFallbackTile(IconStyle style);

// What a tile of the style says: a short sign for the pictures, the code's words for the text.
QString tileLabel(const suite::message::ControlCode &code, IconStyle style);

} // namespace quillpad::icons
