#pragma once

#include <QSize>

namespace mimicor::window {

// The zoom a sign window can use: each dot takes (zoom + 1) x (zoom + 1) pixels.
struct ZoomFit {
    int zoom = 0;
    // The zoom asked for had to be lowered, so the window cannot be made larger.
    bool lowered = false;

    // The highest zoom up to `zoom` at which the columns x rows display, with the link bar
    // below it, fits `room` (the client area of a full-screen window), and both frames of
    // its screen fit in their memory limit.
    static ZoomFit fit(int columns, int rows, int zoom, QSize room, int linkBarHeight);

    // The window's client area at a zoom: the LED area with the link bar below it.
    static QSize clientSize(int columns, int rows, int zoom, int linkBarHeight);
};

} // namespace mimicor::window
