#include "mimicor/screen/CharsetFont.h"

#include <QDir>
#include <QFile>

namespace mimicor::screen {

std::optional<CharsetFont> CharsetFont::parse(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize)
        return std::nullopt;
    CharsetFont font;
    font.m_glyphCount = quint8(bytes[0]);
    font.m_bytesPerRow = quint8(bytes[1]);
    font.m_height = quint8(bytes[2]);
    font.m_fixedWidth = quint8(bytes[3]);
    font.m_spacing = quint8(bytes[4]);
    const qsizetype needed = HeaderSize + qsizetype(font.m_glyphCount) * font.glyphSize();
    if (bytes.size() < needed)
        return std::nullopt;
    font.m_bytes = bytes.left(needed);
    return font;
}

int CharsetFont::width(int glyph) const
{
    if (glyph < 0 || glyph >= m_glyphCount)
        return 0;
    return qMin(int(quint8(m_bytes[HeaderSize + glyph * glyphSize()])), m_bytesPerRow * 8);
}

bool CharsetFont::dot(int glyph, int column, int row) const
{
    if (glyph < 0 || glyph >= m_glyphCount || row < 0 || row >= m_height || column < 0
        || column >= width(glyph))
        return false;
    const qsizetype at = HeaderSize + qsizetype(glyph) * glyphSize() + 1 + row * m_bytesPerRow + column / 8;
    return quint8(m_bytes[at]) & (0x80 >> (column % 8));
}

QString CharsetFileName(int resourceId)
{
    return QStringLiteral("charset%1.bin").arg(resourceId, 3, 16, QLatin1Char('0'));
}

namespace {
std::optional<CharsetFont> readTable(const QDir &folder, int resourceId)
{
    QFile file(folder.filePath(CharsetFileName(resourceId)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A table holds at most 255 glyphs of 255 rows of 255 bytes.
    constexpr qint64 Largest = CharsetFont::HeaderSize + 255LL * (1 + 255 * 255);
    return CharsetFont::parse(file.read(Largest));
}
} // namespace

CharsetTables LoadCharset(const QString &folder, int font, bool narrowSpacing)
{
    CharsetTables tables;
    if (font < 1 || font > 12)
        return tables;
    const QDir dir(folder);
    tables.normal = readTable(dir, font + 0x100);
    tables.wide = readTable(dir, font + 0x200);
    tables.descender = readTable(dir, font + 0x300);
    if (narrowSpacing && (font == 9 || font == 11)) {
        for (std::optional<CharsetFont> *table : {&tables.normal, &tables.wide, &tables.descender})
            if (*table)
                (*table)->setSpacing((*table)->spacing() - 1);
    }
    return tables;
}

} // namespace mimicor::screen
