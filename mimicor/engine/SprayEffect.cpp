#include "mimicor/engine/SprayEffect.h"

#include "mimicor/screen/FrameBuffer.h"

#include <algorithm>

namespace mimicor::engine {

SprayEffect::SprayEffect() : TransitionEffect(2)
{
}

void SprayEffect::prepare(EffectContext &context)
{
    m_before = AreaDots(m_area.rect());
    m_before.readShown(context.screen);
    m_shown = m_before;
    m_launches = 8 * ((m_area.width + 7) / 8);
    TransitionEffect::prepare(context);
}

int SprayEffect::pieceLeft(int launch, int moves) const
{
    if (moves <= launch)
        return -1;
    const int entry = m_area.left + m_area.width - 8;
    return std::max(stripLeft(launch), entry - 8 * (moves - 1 - launch));
}

void SprayEffect::placePieces(EffectContext &context, int launch, int left, bool restore)
{
    const int strip = stripLeft(launch);
    const int columns = std::min(8, m_area.left + m_area.width - strip);
    for (int y = m_area.top + RowOrder[launch % 8]; y < m_area.top + m_area.height; y += 8)
        for (int column = 0; column < columns; ++column)
            m_shown.set(left + column, y,
                        restore ? m_before.at(left + column, y) : context.buffer.dot(strip + column, y));
    m_unshown |= QRect(left, m_area.top, columns, m_area.height);
}

bool SprayEffect::move(EffectContext &context)
{
    const int done = m_moved++;
    const int strips = m_launches / 8;
    // A launch travels at most one move per strip.
    const int firstInFlight = std::max(0, done - strips - 1);
    const int lastInFlight = std::min(done, m_launches - 1);
    for (int launch = firstInFlight; launch <= lastInFlight; ++launch) {
        const int was = pieceLeft(launch, done);
        if (was > stripLeft(launch))
            placePieces(context, launch, was, true);
    }
    for (int launch = firstInFlight; launch <= lastInFlight; ++launch) {
        const int was = pieceLeft(launch, done);
        if (was < 0 || was > stripLeft(launch))
            placePieces(context, launch, pieceLeft(launch, done + 1), false);
    }
    const bool more = m_moved < m_launches;
    if (m_moved % 2 == 0 || !more) {
        m_shown.show(context.screen, m_unshown);
        m_unshown = QRect();
    }
    return more;
}

} // namespace mimicor::engine
