#pragma once

#include <QtGlobal>

#include <array>

namespace mimicor::screen {

class CharsetFont;
class FrameBuffer;

struct GlyphStyle {
    std::array<quint16, 3> bands{}; // colours of the top, middle and bottom bands
    bool doubleWide = false;
    bool doubleHigh = false;
    int lineHeight = 0; // decides which rows a double-high glyph repeats
};

// The band (0-2) a glyph row of a glyph `height` rows high belongs to.
int GlyphBand(int height, int row);

// Draws glyph `glyph` of `font` with its top row at `top` and its left column at `left`;
// returns the rows it covered.
int DrawGlyph(FrameBuffer &buffer, const CharsetFont &font, int glyph, int left, int top,
              const GlyphStyle &style);

} // namespace mimicor::screen
