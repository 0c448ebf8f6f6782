#include "mimicor/engine/GlyphElement.h"

namespace mimicor::engine {

void GlyphElement::draw(screen::FrameBuffer &buffer, int left, int baseline)
{
    screen::DrawGlyph(buffer, m_glyph, left, baseline - m_glyph.lineHeight + 1);
}

} // namespace mimicor::engine
