#pragma once

#include "mimicor/engine/LineElement.h"
#include "mimicor/screen/GlyphDraw.h"

namespace mimicor::engine {

// One character of a line, as the font set made it.
class GlyphElement : public LineElement {
public:
    explicit GlyphElement(screen::Glyph glyph) : m_glyph(std::move(glyph)) {}

    int advance() const override { return m_glyph.advance; }
    int height() const override { return m_glyph.lineHeight; }
    int contentMeasure() const override { return 1; }
    void draw(screen::FrameBuffer &buffer, int left, int baseline) override;

    const screen::Glyph &glyph() const { return m_glyph; }

private:
    screen::Glyph m_glyph;
};

} // namespace mimicor::engine
