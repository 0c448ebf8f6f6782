#pragma once

#include <QtGlobal>

// The most one conversion takes on, checked before anything is allocated or written. The
// largest sign shows 640 x 480 dots and a message's longest animation has 100 frames (a
// Snapreel's 00 to 99), so the limits leave room for any picture a sign can show.
namespace rasterix {

// One canvas, or one image of an animation: 4096 x 4096 pixels, 64 MB at four bytes a pixel.
inline constexpr qint64 MaxCanvasPixels = 4096 * 4096;
// A side of a canvas: what the frame file's 16-bit width and height hold.
inline constexpr qint64 MaxCanvasSide = 0xFFFF;
// A canvas times the number of its frames: the largest display times the longest animation.
inline constexpr qint64 MaxAnimationPixels = 640 * 480 * 100;

// Whether a width x height canvas, or image, stays within the limits of one.
constexpr bool fitsOneCanvas(qint64 width, qint64 height)
{
    return width <= MaxCanvasSide && height <= MaxCanvasSide
        && qMax<qint64>(width, 0) * qMax<qint64>(height, 0) <= MaxCanvasPixels;
}

// Whether `frames` frames of a width x height canvas stay within all the limits.
constexpr bool withinLimits(qint64 width, qint64 height, qint64 frames)
{
    return fitsOneCanvas(width, height)
        && qMax<qint64>(width, 0) * qMax<qint64>(height, 0) * qMax<qint64>(frames, 1) <= MaxAnimationPixels;
}

} // namespace rasterix
