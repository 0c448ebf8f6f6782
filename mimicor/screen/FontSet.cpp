#include "mimicor/screen/FontSet.h"

namespace mimicor::screen {

FontSet::FontSet(Loader loader, int displayRows, quint32 optionMask)
    : m_loader(std::move(loader)), m_rows(qMax(1, displayRows)), m_optionMask(optionMask)
{
}

void FontSet::loadCharset(int font)
{
    m_font = font;
    m_tables = m_loader ? m_loader(font, m_optionMask & NarrowSpacing) : CharsetTables{};
    recomputeLineHeight();
}

void FontSet::setTrueDescenders(bool on)
{
    m_trueDescenders = on;
    recomputeLineHeight();
}

void FontSet::setDoubleHigh(bool on)
{
    m_doubleHigh = on;
    recomputeLineHeight();
}

void FontSet::recomputeLineHeight()
{
    int height = m_tables.normal ? m_tables.normal->height() : 0;
    if (m_trueDescenders && m_tables.descender)
        height = m_tables.descender->height();
    if (m_doubleHigh) {
        int doubled = 2 * height;
        if ((m_optionMask & DoubleHighFillsRows) && doubled == 30)
            doubled = m_rows;
        if (doubled > m_rows)
            m_doubleHigh = false;
        else
            height = doubled;
    }
    m_lineHeight = height;
}

void FontSet::FitFontToHeight(int areaHeight)
{
    while (m_lineHeight > areaHeight) {
        if (m_doubleHigh) {
            setDoubleHigh(false);
            continue;
        }
        int lower = 0;
        switch (m_font) {
        case 1:
        case 2:
        case 3:
            if (!m_trueDescenders || !m_tables.descender)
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

int DoubleHighRowCopies(int lineHeight, int row)
{
    if (lineHeight == 24)
        return (row >= 0 && row < 16 && (0x6373 >> row) & 1) ? 2 : 1;
    if (lineHeight == 32)
        return (row == 3 || row == 12) ? 3 : 2;
    return 2;
}

} // namespace mimicor::screen
