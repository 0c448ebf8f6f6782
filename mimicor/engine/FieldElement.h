#pragma once

#include "mimicor/engine/LineElement.h"
#include "mimicor/screen/GlyphDraw.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace mimicor::screen {
class FontSet;
}

namespace mimicor::engine {

// A time, date or temperature, made into glyphs when it is placed and drawn as a row of them.
class FieldElement : public LineElement {
public:
    // The text's glyphs in the font set's current font and attributes.
    FieldElement(const QByteArray &text, screen::FontSet &fonts);

    // The field made narrow enough for `widthLimit` columns: step by step double wide goes,
    // else wide, else shadow, else (once) the font becomes 2, else the last character goes.
    // The font set itself keeps its font and attributes; its colours move on as if the
    // field had been made once.
    static std::unique_ptr<FieldElement> narrowed(QByteArray text, screen::FontSet &fonts, int widthLimit);

    int advance() const override { return m_advance; }
    int height() const override { return m_height; }
    int contentMeasure() const override { return int(m_glyphs.size()); }
    void draw(screen::FrameBuffer &buffer, int left, int baseline) override;

    const std::vector<screen::Glyph> &glyphs() const { return m_glyphs; }

private:
    std::vector<screen::Glyph> m_glyphs;
    int m_advance = 0;
    int m_height = 0;
};

} // namespace mimicor::engine
