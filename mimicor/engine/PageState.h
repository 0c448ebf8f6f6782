#pragma once

#include "mimicor/engine/CompanionPage.h"
#include "mimicor/engine/PageEffect.h"
#include "mimicor/engine/ReadingState.h"
#include "mimicor/engine/SplitLayout.h"

#include <memory>

namespace mimicor::engine {

// Where the display engine's pages stand between ticks.
struct PageState {
    PageState(int columns, int rows) : split(columns, rows) {}

    ReadingState state;         // what has been read into pages so far
    ReadingState pageStart;     // where the current page started, its mode token taken
    ReadingState previousStart; // where the page before it started
    std::unique_ptr<PageEffect> effect;
    bool acceptCharacters = true;
    bool switchedToRotate = false;
    SplitLayout split;
    CompanionPage companion;
};

} // namespace mimicor::engine
