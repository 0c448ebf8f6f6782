#include "mimicor/engine/BuildEnvironment.h"

#include "mimicor/screen/ColorTables.h"

#include <algorithm>

namespace mimicor::engine {

BuildEnvironment MakeBuildEnvironment(const display::DisplayCapabilities &capabilities, int columns)
{
    BuildEnvironment environment;
    environment.capabilities = capabilities;
    environment.capabilities.rows = std::max(1, capabilities.rows);
    environment.capabilities.colorCount = screen::UsableColorCount(capabilities.colorCount);
    environment.columns = std::max(1, columns);
    environment.colorTable = screen::DisplayColorTable(environment.capabilities.colorCount);
    if (capabilities.characterSign())
        environment.characterLineHeight = environment.capabilities.rows == 8 ? 8 : 7;
    return environment;
}

} // namespace mimicor::engine
