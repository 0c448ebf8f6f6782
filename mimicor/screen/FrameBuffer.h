#pragma once

#include <QList>

namespace mimicor::screen {

// The logical picture of the sign: one 16-bit colour per LED (bit 15: flashing), its width
// the display's columns rounded up to a multiple of 8. Unlit dots are `OffColor`.
class FrameBuffer {
public:
    FrameBuffer(int columns, int rows);

    // The columns rounded up to a multiple of 8 (at least 8).
    static int PaddedWidth(int columns) { return (qMax(1, columns) + 7) / 8 * 8; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    const quint16 *dots() const { return m_dots.constData(); }

    quint16 dot(int x, int y) const;
    // Dots outside the buffer are left alone.
    void setDot(int x, int y, quint16 color);

    // A width or height of -1 reaches to the end.
    void clear(int x = 0, int y = 0, int w = -1, int h = -1);

    // The leftmost column drawn since the buffer was last cleared whole; -1 when none.
    int leftmostDrawn() const { return m_leftmost; }

private:
    int m_width = 8;
    int m_height = 1;
    QList<quint16> m_dots;
    int m_leftmost = -1;
};

} // namespace mimicor::screen
