#include "mimicor/engine/StarPictures.h"

#include "mimicor/reader/ScreenColor.h"

#include <QtGlobal>

#include <cstring>

namespace mimicor::engine {

namespace {
constexpr quint16 Red = 0x7C00;
constexpr quint16 Green = 0x03E0;
constexpr quint16 Amber = 0x7EE0;

// "#" a lit dot, "+" a heart dot, anything else unlit.
constexpr const char *LargeRows[15] = {
    "#......##......#",
    ".#.....##.....#.",
    "..#....##....#..",
    "...#...##...#...",
    "....#..##..#....",
    ".....#.++.#.....",
    "......++++......",
    "######++++######",
    "......++++......",
    ".....#.++.#.....",
    "....#..##..#....",
    "...#...##...#...",
    "..#....##....#..",
    ".#.....##.....#.",
    "#......##......#",
};

constexpr const char *SmallRows[2][7] = {
    {
        "....##....",
        "..#.##.#..",
        "...####...",
        "##########",
        "...####...",
        "..#.##.#..",
        "....##....",
    },
    {
        "#........#",
        ".#..##..#.",
        "...####...",
        "..######..",
        "...####...",
        ".#..##..#.",
        "#........#",
    },
};

StarPicture fromRows(const char *const *rows, int height, int colorCount)
{
    const bool oneColour = colorCount <= 1;
    const quint16 lit = oneColour ? Red : Amber;
    const quint16 heart = oneColour ? Red : Green;
    StarPicture picture;
    picture.width = int(std::strlen(rows[0]));
    picture.height = height;
    picture.dots.reserve(qsizetype(picture.width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const char c = rows[y][x];
            picture.dots.append(c == '#' ? lit : c == '+' ? heart : OffColor);
        }
    return picture;
}
} // namespace

StarPicture LargeStar(int colorCount)
{
    return fromRows(LargeRows, 15, colorCount);
}

StarPicture SmallStar(int frame, int colorCount)
{
    return fromRows(SmallRows[frame == 1 ? 1 : 0], 7, colorCount);
}

} // namespace mimicor::engine
