// A font table file: a table read is only ever asked about dots inside its glyphs, and asking
// about any glyph, column or row stays within the bytes read.
#include "fuzz/FuzzInput.h"

#include "mimicor/screen/CharsetFont.h"

using fuzz::check;
using mimicor::screen::CharsetFont;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const auto font = CharsetFont::parse(bytes);
    if (!font)
        return 0;
    check(qsizetype(CharsetFont::HeaderSize)
              + qsizetype(font->glyphCount()) * (1 + font->bytesPerRow() * font->height())
          <= bytes.size());
    for (int glyph = -1; glyph <= font->glyphCount(); ++glyph) {
        const int width = font->width(glyph);
        check(width >= 0 && width <= font->bytesPerRow() * 8);
        for (int row = -1; row <= font->height(); ++row)
            for (int column = -1; column <= width; ++column) {
                const bool lit = font->dot(glyph, column, row);
                check(!lit || (column >= 0 && column < width && row >= 0 && row < font->height()));
            }
    }
    return 0;
}
