#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// "Reconfigure Unit" on basic tab `index` (0 Elderline, 1 8300, 2 Wexmoor/Kelvane): checks
// the frame's choices before anything is sent, warns of the signs' restart, and under the
// heading "Set Unit Register" either resets the signs (and waits for their restart) or
// writes the serial data format and then the other unit registers; "Done" at the end.
void SetUnit(ConfigureRun &run, qint16 index);

} // namespace diagnostics
