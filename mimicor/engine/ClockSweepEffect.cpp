#include "mimicor/engine/ClockSweepEffect.h"

#include <QtMath>

#include <algorithm>

namespace mimicor::engine {

ClockSweepEffect::ClockSweepEffect() : TransitionEffect(3)
{
}

void ClockSweepEffect::prepare(EffectContext &context)
{
    TransitionEffect::prepare(context);
    m_angle = DegreesPerMove;
    reveal(context, 0, m_angle);
}

bool ClockSweepEffect::move(EffectContext &context)
{
    reveal(context, m_angle, m_angle + DegreesPerMove);
    m_angle += DegreesPerMove;
    return m_angle < 360;
}

void ClockSweepEffect::reveal(EffectContext &context, int from, int to) const
{
    const int centreX = m_area.left + m_area.width / 2;
    const int centreY = m_area.top + m_area.height / 2;
    const int right = m_area.left + m_area.width;
    const int bottom = m_area.top + m_area.height;
    // The quarter: 0 upper right, 1 lower right, 2 lower left, 3 upper left.
    const int quarter = std::clamp((to - 1) / 90, 0, 3);
    const bool rightSide = quarter < 2;
    const bool upper = quarter == 0 || quarter == 3;
    const int firstRow = upper ? m_area.top : centreY;
    const int endRow = upper ? centreY : bottom;
    const int firstColumn = rightSide ? centreX : m_area.left;
    const int endColumn = rightSide ? right : centreX;
    for (int y = firstRow; y < endRow; ++y) {
        // Along a row of one quarter the direction turns one way only, so the dots revealed
        // now are one run.
        int runStart = -1;
        int runEnd = -1;
        for (int x = firstColumn; x < endColumn; ++x) {
            const double across = x + 0.5 - centreX;
            const double up = centreY - (y + 0.5);
            double degrees = qRadiansToDegrees(std::atan2(across, up));
            if (degrees < 0)
                degrees += 360;
            if (degrees > from && degrees <= to) {
                if (runStart < 0)
                    runStart = x;
                runEnd = x;
            }
        }
        if (runStart >= 0)
            showRect(context, QRect(runStart, y, runEnd - runStart + 1, 1));
    }
}

} // namespace mimicor::engine
