#pragma once

#include "mimicor/engine/TransitionEffect.h"

#include <QList>

namespace mimicor::engine {

// The new page comes in pieces of 8 columns from its leftmost lit column: each piece enters at
// the right edge and slides left 8 dots every 2 ticks to its place, pushing what was shown
// out of the way; the pieces already placed stay put.
class SlideEffect : public TransitionEffect {
public:
    static constexpr int PieceColumns = 8;

    SlideEffect();

protected:
    void prepare(EffectContext &context) override;
    bool move(EffectContext &context) override;

private:
    int firstLitColumn(const EffectContext &context) const;

    int m_place = 0;       // where the current piece goes
    int m_at = 0;          // where it is
    bool m_entered = false;
    QList<quint16> m_blank;
};

} // namespace mimicor::engine
