#pragma once

#include <QList>

namespace mimicor::screen {

// The shape of one LED at a zoom: a cell of (zoom + 1) pixels square whose last row and
// column stay black; the dot fills the rest, as a round dot from zoom 2 on. Each row of the
// cell lights one run of pixels, so a dot is drawn as runs without work per pixel.
class LedDotMask {
public:
    struct Run {
        int start = 0;
        int length = 0;
    };

    explicit LedDotMask(int zoom = 0);

    int zoom() const { return m_zoom; }
    int cellSize() const { return m_zoom + 1; }
    const QList<Run> &runs() const { return m_runs; } // one per cell row
    bool lit(int column, int row) const;

private:
    int m_zoom = 0;
    QList<Run> m_runs;
};

} // namespace mimicor::screen
