#pragma once

#include "mimicor/screen/CharsetFont.h"

#include <functional>

namespace mimicor::screen {

// The engine's current font and what decides its line height.
class FontSet {
public:
    static constexpr quint32 DoubleHighFillsRows = 0x200;
    static constexpr quint32 NarrowSpacing = 0x40000;

    // Gives the tables of font n (1-12); the engine's reads the font folder.
    using Loader = std::function<CharsetTables(int font, bool narrowSpacing)>;

    FontSet(Loader loader, int displayRows, quint32 optionMask);

    void loadCharset(int font);
    void setTrueDescenders(bool on);
    void setDoubleHigh(bool on);

    int font() const { return m_font; }
    int displayRows() const { return m_rows; }
    bool trueDescenders() const { return m_trueDescenders; }
    bool doubleHigh() const { return m_doubleHigh; }
    int lineHeight() const { return m_lineHeight; }
    const CharsetTables &tables() const { return m_tables; }

    // Lowers the font until a line fits the area's height, or no lower step is left.
    void FitFontToHeight(int areaHeight);

private:
    void recomputeLineHeight();

    Loader m_loader;
    CharsetTables m_tables;
    int m_font = 0;
    int m_rows = 1;
    quint32 m_optionMask = 0;
    bool m_trueDescenders = false;
    bool m_doubleHigh = false;
    int m_lineHeight = 0;
};

// How many times the glyph row `row` is drawn in a double-high line of `lineHeight` rows:
// a 24-row line doubles only some rows of a 15-row glyph, a 32-row line triples two more.
int DoubleHighRowCopies(int lineHeight, int row);

} // namespace mimicor::screen
