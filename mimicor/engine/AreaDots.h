#pragma once

#include <QList>
#include <QRect>

namespace mimicor::screen {
class FrameBuffer;
class SignScreen;
} // namespace mimicor::screen

namespace mimicor::engine {

// A private picture of a page area in 16-bit dots, addressed in display dots, for effects that
// compose what they show from the new page and what was shown before.
class AreaDots {
public:
    AreaDots() = default;
    // Filled with unlit dots.
    explicit AreaDots(const QRect &area);

    const QRect &rect() const { return m_rect; }
    quint16 at(int x, int y) const { return m_dots[index(x, y)]; }
    void set(int x, int y, quint16 dot) { m_dots[index(x, y)] = dot; }

    // Takes the area of the buffer, or of what the screen shows.
    void copyFrom(const screen::FrameBuffer &buffer);
    void readShown(const screen::SignScreen &screen);
    // Draws its dots `dots` (clipped to the area) to the same place of the screen.
    void show(screen::SignScreen &screen, const QRect &dots) const;
    void show(screen::SignScreen &screen) const { show(screen, m_rect); }

private:
    qsizetype index(int x, int y) const
    {
        return qsizetype(y - m_rect.y()) * m_rect.width() + (x - m_rect.x());
    }

    QRect m_rect;
    QList<quint16> m_dots;
};

} // namespace mimicor::engine
