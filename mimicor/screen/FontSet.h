#pragma once

#include "mimicor/screen/CharsetFont.h"
#include "mimicor/screen/GlyphDraw.h"

#include <array>
#include <functional>

class QRandomGenerator;

namespace mimicor::screen {

// The engine's current font, attributes and glyph colours: what decides a line's height and
// how each character it makes is drawn.
class FontSet {
public:
    static constexpr quint32 DoubleHighFillsRows = 0x200;
    static constexpr quint32 NarrowSpacing = 0x40000;
    // The colour words 1-3 select these modes instead of a colour.
    static constexpr int ThreeBandMode = 1;
    static constexpr int RotatingBandMode = 2;
    static constexpr int ColorPerGlyphMode = 3;

    // Gives the tables of font n (1-12); the engine's reads the font folder.
    using Loader = std::function<CharsetTables(int font, bool narrowSpacing)>;

    // random: where full-colour displays draw their random colours from (the program's
    // shared generator when none is given).
    FontSet(Loader loader, int displayRows, quint32 optionMask, int colorCount = 1,
            QRandomGenerator *random = nullptr);

    void loadCharset(int font);
    void setTrueDescenders(bool on);
    void setDoubleHigh(bool on);
    // All attribute bits at once; double high and true descenders change the line height.
    void setAttributes(quint16 attributes);
    void setAttribute(quint16 bit, bool on);

    int font() const { return m_font; }
    int displayRows() const { return m_rows; }
    int colorCount() const { return m_colorCount; }
    quint16 attributes() const { return m_attributes; }
    bool trueDescenders() const;
    bool doubleHigh() const;
    int lineHeight() const { return m_lineHeight; }
    const CharsetTables &tables() const { return m_tables; }

    // Lowers the font until a line fits the area's height, or no lower step is left.
    void FitFontToHeight(int areaHeight);

    // A colour word: an RGB555 colour, or 1-3 for a multicolour mode; bit 15 (autocolour)
    // is not part of the colour.
    void SetColor(quint16 word);
    void setShadowColor(quint16 color) { m_shadowColor = color; }
    quint16 shadowColor() const { return m_shadowColor; }
    // The three colours full-colour displays use for the multicolour modes.
    void setPageColors(const std::array<quint16, 3> &colors) { m_pageColors = colors; }
    const std::array<quint16, 3> &pageColors() const { return m_pageColors; }
    const std::array<quint16, 3> &bands() const { return m_colors.bands; }
    int colorMode() const { return m_colors.mode; }

    // The glyph of a character in the current font, attributes and colours; each call moves
    // the multicolour modes on to the next glyph's colours.
    Glyph MakeGlyph(quint16 character);

    // Where the colours of the glyphs stand, so that a trial can be undone or taken over.
    struct ColorState {
        std::array<quint16, 3> bands{};
        int mode = 0;
        int setCount = 0;   // calls of SetColor
        int glyphCount = 0; // glyphs since the last SetColor
        int tableEntry = 1; // the colour-per-glyph mode's current table entry
    };
    const ColorState &colorState() const { return m_colors; }
    void setColorState(const ColorState &state) { m_colors = state; }

private:
    void recomputeLineHeight();
    void nextGlyphColors();
    quint16 randomColor();
    quint16 defaultShadow(quint16 glyphColor) const;

    Loader m_loader;
    CharsetTables m_tables;
    int m_font = 0;
    int m_rows = 1;
    int m_colorCount = 1;
    quint32 m_optionMask = 0;
    quint16 m_attributes = 0;
    int m_lineHeight = 0;
    ColorState m_colors;
    quint16 m_shadowColor = 0;
    std::array<quint16, 3> m_pageColors{0x7C00, 0x7EE0, 0x03E0};
    QRandomGenerator *m_random = nullptr;
};

// How many times the glyph row `row` is drawn in a double-high line of `lineHeight` rows:
// a 24-row line doubles only some rows of a 15-row glyph, a 32-row line triples two more.
int DoubleHighRowCopies(int lineHeight, int row);

} // namespace mimicor::screen
