#include "mimicor/screen/GlyphDraw.h"

#include "mimicor/reader/Token.h"
#include "mimicor/screen/CharsetFont.h"
#include "mimicor/screen/FontSet.h"
#include "mimicor/screen/FrameBuffer.h"

namespace mimicor::screen {

int GlyphBand(int height, int row)
{
    if (height >= 3 && height <= 5)
        return row < 2 ? 0 : row < 4 ? 1 : 2;
    const int third = height / 3;
    return row < third ? 0 : row < height - third ? 1 : 2;
}

int DrawGlyph(FrameBuffer &buffer, const CharsetFont &font, int glyph, int left, int top,
              const GlyphStyle &style)
{
    const int width = font.width(glyph);
    const int dotWidth = style.doubleWide ? 2 : 1;
    int y = top;
    for (int row = 0; row < font.height(); ++row) {
        const quint16 color = style.bands[size_t(GlyphBand(font.height(), row))];
        const int copies = style.doubleHigh ? DoubleHighRowCopies(style.lineHeight, row) : 1;
        for (int copy = 0; copy < copies; ++copy, ++y) {
            for (int column = 0; column < width; ++column) {
                if (!font.dot(glyph, column, row))
                    continue;
                for (int half = 0; half < dotWidth; ++half)
                    buffer.setDot(left + column * dotWidth + half, y, color);
            }
        }
    }
    return y - top;
}

void DrawGlyph(FrameBuffer &buffer, const Glyph &glyph, int left, int top)
{
    if (glyph.blank())
        return;
    const bool wide = glyph.attributes & Attribute::Wide;
    GlyphStyle style{glyph.bands, bool(glyph.attributes & Attribute::DoubleWide),
                     bool(glyph.attributes & Attribute::DoubleHigh), glyph.lineHeight};
    const int x = left + glyph.centring;
    if (glyph.attributes & Attribute::Shadow) {
        GlyphStyle shadow = style;
        shadow.bands.fill(glyph.shadowColor);
        DrawGlyph(buffer, *glyph.table, glyph.index, x + (wide ? 2 : 1), top, shadow);
    }
    DrawGlyph(buffer, *glyph.table, glyph.index, x, top, style);
    if (wide)
        DrawGlyph(buffer, *glyph.table, glyph.index, x + 1, top, style);
}

} // namespace mimicor::screen
