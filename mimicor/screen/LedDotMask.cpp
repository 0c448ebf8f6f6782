#include "mimicor/screen/LedDotMask.h"


namespace mimicor::screen {

LedDotMask::LedDotMask(int zoom) : m_zoom(qMax(0, zoom))
{
    const int cell = cellSize();
    m_runs.fill(Run{}, cell);
    if (m_zoom < 2) {
        m_runs[0] = Run{0, 1};
        return;
    }
    // The ellipse inscribed in the zoom's square: a pixel belongs to the dot when its centre
    // lies inside.
    const double radius = m_zoom / 2.0;
    for (int row = 0; row < m_zoom; ++row) {
        const double dy = (row + 0.5 - radius) / radius;
        int first = -1;
        int last = -1;
        for (int column = 0; column < m_zoom; ++column) {
            const double dx = (column + 0.5 - radius) / radius;
            if (dx * dx + dy * dy <= 1.0) {
                if (first < 0)
                    first = column;
                last = column;
            }
        }
        if (first >= 0)
            m_runs[row] = Run{first, last - first + 1};
    }
}

bool LedDotMask::lit(int column, int row) const
{
    if (row < 0 || row >= m_runs.size())
        return false;
    const Run &run = m_runs[row];
    return column >= run.start && column < run.start + run.length;
}

} // namespace mimicor::screen
