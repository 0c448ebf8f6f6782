#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

// The canvas frames are composited on: opaque, 32 bits a pixel, top row first.
namespace rasterix {

// A canvas filled with `background`; nothing when it is empty or too large to hold.
std::optional<QImage> makeCanvas(int width, int height, QRgb background);

// Makes `picture` a canvas of its own, in place where its pixels allow it: what it shows over
// black, 32 bits a pixel (its transparent parts as premultiplied colours, which are what black
// shows through them). False when it could not be converted.
bool becomeCanvasOnBlack(QImage &picture);

// Draws `picture` over the whole canvas; its transparent parts leave the canvas as it was.
bool drawStretched(QImage &canvas, const QImage &picture);

// Draws `image` pixel for pixel with its top left at `at`; what lies beyond the canvas is
// left out and transparent pixels leave the canvas as it was.
void drawOver(QImage &canvas, const QImage &image, QPoint at);

// Fills the part of `area` within the canvas.
void fillArea(QImage &canvas, const QRect &area, QRgb colour);

// Puts back what `saved` copied of the canvas at `at`.
void restoreArea(QImage &canvas, const QImage &saved, QPoint at);

} // namespace rasterix
