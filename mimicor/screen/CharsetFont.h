#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace mimicor::screen {

// One glyph table of a bitmap font: a header of five bytes (glyph count, bytes per glyph
// row, height, fixed width, spacing), then per glyph its width in dots and its rows from
// the top, each row's bits from the most significant bit of its first byte, left first.
// The first glyph is the character 0x20.
class CharsetFont {
public:
    static constexpr int HeaderSize = 5;
    static constexpr int FirstCharacter = 0x20;

    // Nothing when the bytes are shorter than their header says.
    static std::optional<CharsetFont> parse(const QByteArray &bytes);

    int glyphCount() const { return m_glyphCount; }
    int bytesPerRow() const { return m_bytesPerRow; }
    int height() const { return m_height; }
    int fixedWidth() const { return m_fixedWidth; }
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing) { m_spacing = qMax(0, spacing); }

    // A glyph's width, never wider than its rows hold.
    int width(int glyph) const;
    // Whether the dot (column, row) of a glyph is lit; false outside the glyph.
    bool dot(int glyph, int column, int row) const;

private:
    int glyphSize() const { return 1 + m_bytesPerRow * m_height; }

    int m_glyphCount = 0;
    int m_bytesPerRow = 0;
    int m_height = 0;
    int m_fixedWidth = 0;
    int m_spacing = 0;
    QByteArray m_bytes;
};

// The three glyph tables of internal font n (1-12): normal, wide forms of "M", "m", "W",
// "w" and descender forms of "g", "j", "p", "q", "y", ","; a missing table is empty.
struct CharsetTables {
    std::optional<CharsetFont> normal;
    std::optional<CharsetFont> wide;
    std::optional<CharsetFont> descender;
};

// The file of the table with a resource id (n + 0x100 normal, + 0x200 wide, + 0x300
// descender) in the font folder.
QString CharsetFileName(int resourceId);

// Reads font n's tables from a folder; a table whose file is missing or cut short is empty.
// With the narrow-spacing option, fonts 9 and 11 lose one blank column after each glyph.
CharsetTables LoadCharset(const QString &folder, int font, bool narrowSpacing);

} // namespace mimicor::screen
