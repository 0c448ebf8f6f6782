#include "mimicor/engine/FieldElement.h"

#include "mimicor/reader/Token.h"
#include "mimicor/screen/FontSet.h"

#include <algorithm>

namespace mimicor::engine {

FieldElement::FieldElement(const QByteArray &text, screen::FontSet &fonts)
{
    for (const char byte : text) {
        m_glyphs.push_back(fonts.MakeGlyph(quint8(byte)));
        m_advance += m_glyphs.back().advance;
        m_height = std::max(m_height, m_glyphs.back().lineHeight);
    }
    if (m_glyphs.empty())
        m_height = fonts.lineHeight();
}

std::unique_ptr<FieldElement> FieldElement::narrowed(QByteArray text, screen::FontSet &fonts, int widthLimit)
{
    const screen::FontSet::ColorState colors = fonts.colorState();
    screen::FontSet trial = fonts;
    bool fontLowered = false;
    for (;;) {
        trial.setColorState(colors);
        auto field = std::make_unique<FieldElement>(text, trial);
        if (widthLimit <= 0 || field->advance() <= widthLimit || text.isEmpty()) {
            fonts.setColorState(trial.colorState());
            return field;
        }
        const quint16 attributes = trial.attributes();
        if (attributes & Attribute::DoubleWide)
            trial.setAttribute(Attribute::DoubleWide, false);
        else if (attributes & Attribute::Wide)
            trial.setAttribute(Attribute::Wide, false);
        else if (attributes & Attribute::Shadow)
            trial.setAttribute(Attribute::Shadow, false);
        else if (!fontLowered) {
            fontLowered = true;
            trial.loadCharset(2);
        } else
            text.chop(1);
    }
}

void FieldElement::draw(screen::FrameBuffer &buffer, int left, int baseline)
{
    for (const screen::Glyph &glyph : m_glyphs) {
        screen::DrawGlyph(buffer, glyph, left, baseline - glyph.lineHeight + 1);
        left += glyph.advance;
    }
}

} // namespace mimicor::engine
