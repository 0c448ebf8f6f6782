#pragma once

#include "mimicor/screen/CharsetFont.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace mimicor::screen {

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

// One character made ready to draw in the font, attributes and colours it was made with.
struct Glyph {
    quint16 character = 0;           // the character asked for
    std::optional<CharsetFont> table; // none for a blank
    int index = -1;                  // the glyph in `table`
    int width = 0;                   // the dots it covers, doubled with double wide
    int advance = 0;                 // the columns it takes in its line
    int centring = 0;                // columns from its cell's left edge to the glyph
    int lineHeight = 0;
    std::array<quint16, 3> bands{};  // flash bit included
    int colorMode = 0;               // 1-3 for the multicolour modes, else 0
    quint16 shadowColor = 0;         // the colour its shadow is drawn in
    quint16 attributes = 0;

    bool blank() const { return !table || index < 0; }
};

// Draws a glyph made by the font set with its cell's left column at `left` and its top row
// at `top`: its shadow first, then the glyph, then the wide attribute's second copy.
void DrawGlyph(FrameBuffer &buffer, const Glyph &glyph, int left, int top);

} // namespace mimicor::screen
