#include "mimicor/engine/SparkleEffect.h"

namespace mimicor::engine {

SparkleEffect::SparkleEffect() : TransitionEffect(10)
{
}

bool SparkleEffect::move(EffectContext &context)
{
    const int right = m_area.left + m_area.width;
    for (int row = 0; row < m_area.height; ++row) {
        const int first = m_area.left + ColumnOrder[(m_pass + row) % 8];
        for (int column = first; column < right; column += 8)
            showRect(context, QRect(column, m_area.top + row, 1, 1));
    }
    return ++m_pass < 8;
}

} // namespace mimicor::engine
