#pragma once

#include "mimicor/screen/LedDotMask.h"

#include <QImage>
#include <QMutex>
#include <QRect>

class QPainter;

namespace mimicor::screen {
class FrameBuffer;
}

namespace mimicor::screen {

// The simulated sign as pixels: two RGB555 frames of round LED dots, frame 0 with every dot
// lit and frame 1 with flashing dots unlit, so that flashing only switches the frame shown.
// The display engine draws from its own thread; the window thread only paints. Both sides
// take the screen's lock, and a draw records the pixels it changed for the window to repaint.
class SignScreen {
public:
    // Both frames together never take more than this.
    static constexpr qint64 FrameMemoryLimit = 64LL * 1024 * 1024;
    static constexpr int BlinkTicks = 25;

    // The highest zoom up to `zoom` at which both frames of a columns x rows display fit
    // within the memory limit.
    static int FitZoom(int columns, int rows, int zoom);

    // frameHeight: the pixel rows of each frame (the window's LED area); never less than
    // the display's rows at the zoom.
    SignScreen(int columns, int rows, int zoom, int frameHeight = 0);

    int columns() const { return m_columns; }
    int paddedColumns() const { return m_padded; }
    int rows() const { return m_rows; }
    int zoom() const { return m_mask.zoom(); }
    int frameHeight() const { return m_frameHeight; }
    // The pixels of one frame.
    QSize frameSize() const { return {m_padded * m_mask.cellSize(), m_frameHeight}; }

    // Draws the dots (x, y, w, h) from a source of 16-bit dots (bit 15: flashing) whose dot
    // (sourceX, sourceY) lands on (x, y). Returns the pixels changed (empty when clipped away).
    QRect draw(int x, int y, int w, int h, const quint16 *source, int sourceStride, int sourceX,
               int sourceY);

    // Draws the dots (x, y, w, h) of the sign's logical picture at the same place.
    QRect draw(int x, int y, int w, int h, const FrameBuffer &buffer);

    // Scrolls the picture inside the dots (x, y, w, h) of both frames by (dx, dy) dots; the
    // dots it uncovers keep their old pixels until drawn. Returns the pixels changed.
    QRect shift(int x, int y, int w, int h, int dx, int dy);

    // Makes every dot (x, y, w, h) flash as it is shown: frame 1 shows them unlit. Returns the
    // pixels changed.
    QRect flashDots(int x, int y, int w, int h);

    // Reads the dots (x, y, w, h) back as they are shown, as 16-bit dots (bit 15 where a lit dot
    // flashes); dot (x, y) lands at target[0]. Dots outside the display read as unlit.
    void readDots(int x, int y, int w, int h, quint16 *target, int targetStride) const;

    // What has changed since the window last took it, in pixels of one frame; a switch of the
    // frame shown counts as a change of the whole frame when any dot flashes.
    QRect takeChanged();
    bool hasChanges() const;

    void restartBlink();
    // Counts down one tick; true when the shown frame changed.
    bool advanceBlink();
    // The blink ticks that follow before one would change what is shown (no end while no dot
    // flashes), and counting that many at once.
    int quietBlinkTicks() const;
    void passBlinkTicks(int ticks);
    int shownFrame() const;

    // The window thread's copy of the shown frame's pixels `area` (the whole frame when empty).
    void paint(QPainter &painter, const QPoint &at, const QRect &area = {}) const;
    // The same straight into a 32-bit picture with no alpha to blend (a window's backing
    // store) with the frame's top-left pixel at `at`; false, drawing nothing, for a picture of
    // any other kind or an area that reaches outside it.
    bool paintInto(QImage &target, const QPoint &at, const QRect &area) const;
    // A copy of one frame, for tests and snapshots.
    QImage frame(int index) const;

private:
    QRect dotsToPixels(const QRect &dots) const;
    void drawDot(quint16 *cellTopLeft, qsizetype pixelStride, quint16 color) const;
    // The pixel of a cell that shows its dot's colour.
    QPoint dotPixel() const;
    // The shown frame's pixels `source` as 0xFFRRGGBB into `target` from `to`; under the lock.
    void convertShown(const QRect &source, QImage &target, const QPoint &to) const;

    int m_columns = 0;
    int m_padded = 0;
    int m_rows = 0;
    int m_frameHeight = 0;
    LedDotMask m_mask;
    QImage m_frames[2];
    QRect m_changed;
    int m_blinkCountdown = BlinkTicks;
    int m_shown = 0;
    // Whether a dot may flash, so that the two frames differ somewhere.
    bool m_framesDiffer = false;
    mutable QImage m_paintImage; // the shown frame as the window paints it
    mutable QMutex m_lock;
};

} // namespace mimicor::screen
