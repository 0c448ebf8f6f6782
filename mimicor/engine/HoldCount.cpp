#include "mimicor/engine/HoldCount.h"

#include <algorithm>

namespace mimicor::engine {

int HoldCount(int speed, int contentMeasure)
{
    const int l = std::max(0, contentMeasure);
    switch (speed) {
    case 1: return 40 * l + 1;
    case 2: return 20 * l + 1;
    case 3: return 10 * l + 1;
    case 4: return 10 * (l / 2) + 1;
    case 5: return 10 * (l / 4) + 1;
    case 6: return 1;
    default: return std::max(1, speed);
    }
}

} // namespace mimicor::engine
