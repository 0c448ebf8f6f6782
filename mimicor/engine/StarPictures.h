#pragma once

#include <QList>

namespace mimicor::engine {

// A star of the starburst, in display dots (unlit dots included).
struct StarPicture {
    int width = 0;
    int height = 0;
    QList<quint16> dots; // row by row from the top

    quint16 dot(int x, int y) const { return dots[qsizetype(y) * width + x]; }
};

// The 16 x 15 star of areas taller than 15 rows. Sixteen dots at its heart are red on
// one-colour displays and green otherwise.
StarPicture LargeStar(int colorCount);
// The 10 x 7 star of lower areas; frames 0 and 1 alternate.
StarPicture SmallStar(int frame, int colorCount);

} // namespace mimicor::engine
