#pragma once

#include "diagnostics/actions/LampTestRequest.h"

#include <QString>
#include <optional>

namespace diagnostics {

// Why the lamp test will not start, and the box the technician is sent back to.
struct LampTestRefusal {
    enum class Field { None, Rows, Columns, Red, Green, Blue };
    QString message;
    Field focus = Field::None;
};

// The checks before anything is sent, first failure wins: a sign type is chosen; rows and
// columns are at least 1 and within what the type's picture can hold (All Signs 255 and 255,
// 7100 128 and 240, 8300 128 and 288); All Signs has a colour; each 8300 colour component
// is from 0 to 255. A value counts by the number its text begins with.
std::optional<LampTestRefusal> CheckLampTest(const LampTestRequest &request);

} // namespace diagnostics
