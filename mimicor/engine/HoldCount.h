#pragma once

namespace mimicor::engine {

// The ticks a page holds at a speed (1-6, or a hold time in ticks) for its content measure.
// Never less than 1: a hold time of 0 would never run out.
int HoldCount(int speed, int contentMeasure);

} // namespace mimicor::engine
