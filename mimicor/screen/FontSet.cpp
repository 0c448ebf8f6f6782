#include "mimicor/screen/FontSet.h"

#include "mimicor/reader/Token.h"
#include "mimicor/screen/ColorTables.h"
#include "mimicor/screen/RandomColor.h"

#include <QRandomGenerator>

namespace mimicor::screen {

namespace {
constexpr quint16 Red = 0x7C00;
constexpr quint16 Green = 0x03E0;
constexpr quint16 Amber = 0x7EE0;
constexpr quint16 DarkRed = 0x5C00;
constexpr quint16 DarkGreen = 0x02E0;
constexpr quint16 FlashBit = 0x8000;

// The characters with forms of their own in a font's wide and descender tables, in order.
constexpr char WideForms[] = "MmWw";
constexpr char DescenderForms[] = "gjpqy,";

int formIndex(const char *forms, int character)
{
    for (int i = 0; forms[i]; ++i)
        if (forms[i] == character)
            return i;
    return -1;
}
} // namespace

FontSet::FontSet(Loader loader, int displayRows, quint32 optionMask, int colorCount,
                 QRandomGenerator *random)
    : m_loader(std::move(loader)),
      m_rows(qMax(1, displayRows)),
      m_colorCount(UsableColorCount(colorCount)),
      m_optionMask(optionMask),
      m_random(random)
{
    m_colors.bands.fill(Red);
}

void FontSet::loadCharset(int font)
{
    m_font = font;
    m_tables = m_loader ? m_loader(font, m_optionMask & NarrowSpacing) : CharsetTables{};
    recomputeLineHeight();
}

bool FontSet::trueDescenders() const
{
    return m_attributes & Attribute::TrueDescenders;
}

bool FontSet::doubleHigh() const
{
    return m_attributes & Attribute::DoubleHigh;
}

void FontSet::setTrueDescenders(bool on)
{
    setAttribute(Attribute::TrueDescenders, on);
}

void FontSet::setDoubleHigh(bool on)
{
    setAttribute(Attribute::DoubleHigh, on);
}

void FontSet::setAttributes(quint16 attributes)
{
    m_attributes = attributes;
    recomputeLineHeight();
}

void FontSet::setAttribute(quint16 bit, bool on)
{
    setAttributes(on ? quint16(m_attributes | bit) : quint16(m_attributes & ~bit));
}

void FontSet::recomputeLineHeight()
{
    int height = m_tables.normal ? m_tables.normal->height() : 0;
    if (trueDescenders() && m_tables.descender)
        height = m_tables.descender->height();
    if (doubleHigh()) {
        int doubled = 2 * height;
        if ((m_optionMask & DoubleHighFillsRows) && doubled == 30)
            doubled = m_rows;
        if (doubled > m_rows)
            m_attributes &= ~Attribute::DoubleHigh;
        else
            height = doubled;
    }
    m_lineHeight = height;
}

void FontSet::FitFontToHeight(int areaHeight)
{
    while (m_lineHeight > areaHeight) {
        if (doubleHigh()) {
            setDoubleHigh(false);
            continue;
        }
        int lower = 0;
        switch (m_font) {
        case 1:
        case 2:
        case 3:
            if (!trueDescenders() || !m_tables.descender)
                return;
            setTrueDescenders(false);
            continue;
        case 4: lower = 1; break;
        case 8:
        case 12: lower = 3; break;
        case 9:
        case 11: lower = 2; break;
        case 10: lower = 8; break;
        default: return;
        }
        loadCharset(lower);
    }
}

quint16 FontSet::randomColor()
{
    return RandomColor(m_random ? *m_random : *QRandomGenerator::global());
}

void FontSet::SetColor(quint16 word)
{
    const int count = m_colors.setCount++;
    m_colors.glyphCount = 0;
    const quint16 value = word & ~FlashBit;
    const bool fullColor = m_colorCount >= 9;
    const auto table = DisplayColorTable(m_colorCount);
    switch (value) {
    case ThreeBandMode:
        m_colors.bands = fullColor ? m_pageColors : std::array<quint16, 3>{Red, Amber, Green};
        break;
    case RotatingBandMode:
        for (int band = 0; band < 3; ++band) {
            const int step = (count + band) % 3;
            m_colors.bands[size_t(band)] = fullColor ? m_pageColors[size_t(2 - step)] : table[size_t(step + 1)];
        }
        break;
    case ColorPerGlyphMode:
        m_colors.tableEntry = count % m_colorCount + 1;
        m_colors.bands.fill(fullColor ? randomColor() : table[size_t(m_colors.tableEntry)]);
        break;
    default:
        m_colors.bands.fill(value);
        m_colors.mode = 0;
        return;
    }
    m_colors.mode = value;
}

void FontSet::nextGlyphColors()
{
    if (m_colors.glyphCount++ == 0)
        return;
    auto &bands = m_colors.bands;
    if (m_colors.mode == RotatingBandMode) {
        bands = {bands[1], bands[2], bands[0]};
    } else if (m_colors.mode == ColorPerGlyphMode) {
        if (m_colorCount >= 9) {
            const quint16 previous = bands[0];
            quint16 next = randomColor();
            while (next == previous)
                next = randomColor();
            bands.fill(next);
        } else {
            m_colors.tableEntry = m_colors.tableEntry % m_colorCount + 1;
            bands.fill(DisplayColorTable(m_colorCount)[size_t(m_colors.tableEntry)]);
        }
    }
}

quint16 FontSet::defaultShadow(quint16 glyphColor) const
{
    if (m_colors.mode == ThreeBandMode)
        return Green;
    if (m_colors.mode == RotatingBandMode)
        return Red;
    switch (glyphColor) {
    case DarkGreen: return DarkRed;
    case DarkRed: return DarkGreen;
    case Red: return Green;
    default: return Red;
    }
}

Glyph FontSet::MakeGlyph(quint16 character)
{
    nextGlyphColors();
    Glyph glyph;
    glyph.character = character;
    glyph.attributes = m_attributes;
    glyph.lineHeight = m_lineHeight;
    glyph.colorMode = m_colors.mode;
    glyph.bands = m_colors.bands;
    glyph.shadowColor = m_shadowColor ? m_shadowColor : defaultShadow(m_colors.bands[0]);

    const CharsetFont *normal = m_tables.normal ? &*m_tables.normal : nullptr;
    const bool fixedWidth = m_attributes & Attribute::FixedWidth;
    const int cellWidth = normal ? normal->fixedWidth() : 0;
    int glyphWidth = 0;
    if (character == ' ' || character == '~') {
        glyphWidth = normal ? normal->width(character - CharsetFont::FirstCharacter) : 0;
    } else if (character == 0xAB) {
        glyphWidth = fixedWidth ? cellWidth : 1;
    } else if (normal) {
        int shown = character;
        if (m_font == 1 && shown > 0x60)
            shown &= ~0x20;
        int index = shown - CharsetFont::FirstCharacter;
        if (index < 0 || index >= normal->glyphCount()) {
            shown = '?';
            index = shown - CharsetFont::FirstCharacter;
        }
        const CharsetFont *table = normal;
        if ((m_attributes & Attribute::Wide) && m_tables.wide && formIndex(WideForms, shown) >= 0) {
            table = &*m_tables.wide;
            index = formIndex(WideForms, shown);
            glyph.attributes &= ~Attribute::Wide;
        } else if (trueDescenders() && m_tables.descender && formIndex(DescenderForms, shown) >= 0) {
            table = &*m_tables.descender;
            index = formIndex(DescenderForms, shown);
        }
        if (index < table->glyphCount()) {
            glyph.table = *table;
            glyph.index = index;
            glyphWidth = table->width(index);
        }
    }

    const int dotWidth = (glyph.attributes & Attribute::DoubleWide) ? 2 : 1;
    glyph.width = glyphWidth * dotWidth;
    int advance = glyphWidth;
    if (fixedWidth) {
        advance = cellWidth;
        glyph.centring = (cellWidth - glyphWidth) / 2 * dotWidth;
    }
    advance = (advance + (normal ? normal->spacing() : 0)) * dotWidth;
    if (glyph.attributes & Attribute::Wide)
        ++advance;
    if (glyph.attributes & Attribute::Shadow)
        ++advance;
    glyph.advance = advance;

    if (m_attributes & Attribute::Flash) {
        for (quint16 &band : glyph.bands)
            band |= FlashBit;
        glyph.shadowColor |= FlashBit;
    }
    return glyph;
}

int DoubleHighRowCopies(int lineHeight, int row)
{
    if (lineHeight == 24)
        return (row >= 0 && row < 16 && (0x6373 >> row) & 1) ? 2 : 1;
    if (lineHeight == 32)
        return (row == 3 || row == 12) ? 3 : 2;
    return 2;
}

} // namespace mimicor::screen
