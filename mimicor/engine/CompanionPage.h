#pragma once

#include "mimicor/engine/ReadingState.h"

#include <memory>

namespace mimicor::screen {
class FontSet;
}

namespace mimicor::engine {

struct BuildEnvironment;
struct EffectContext;
class PageEffect;
class SplitLayout;

// Keeps the other part of a split display fresh: the page last shown there is built again from
// where it started and drawn in one step, every few ticks, while this part's pages change.
class CompanionPage {
public:
    static constexpr int RedrawTicks = 8;

    // The other part's page started with `start`.
    void activate(const ReadingState &start);
    void deactivate();
    bool isActive() const { return m_active; }
    const ReadingState &savedState() const { return m_saved; }

    // Counts a tick; every RedrawTicks-th draws the saved page over its part, unless it is a
    // rotating or scrolling page or starts inside a string file. Uses copies of the fonts and
    // the split, so the engine's own page goes on untouched. True when it drew.
    bool tick(const BuildEnvironment &environment, const screen::FontSet &fonts, const SplitLayout &split,
              EffectContext &context);

    // The page the companion fills: cleared, drawn and shown in its first step.
    static std::unique_ptr<PageEffect> makeDrawing();

private:
    ReadingState m_saved;
    bool m_active = false;
    int m_ticks = 0;
};

} // namespace mimicor::engine
