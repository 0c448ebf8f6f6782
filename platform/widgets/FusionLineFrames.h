#pragma once

#include <QStyle>

class QPainter;
class QStyleOption;
class QWidget;

namespace platform {

// Fusion's plain frames (a pane's and a sub-window's) as the runs of pixels they are. Fusion
// strokes them with one-pixel pens, which the painter sets one pixel at a time down each side;
// filled as one-pixel rectangles in Fusion's own colours and order they are the same pixels for a
// fraction of the work. False, with nothing drawn, where that would not give Fusion's pixels
// (another frame, a see-through or patterned colour, smoothed or turned painting): the caller
// then has Fusion draw it.
bool drawFusionLineFrame(QStyle::PrimitiveElement element, const QStyleOption &option, QPainter &painter,
                         const QWidget *widget);

} // namespace platform
