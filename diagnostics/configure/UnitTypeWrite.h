#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// "Set Unit Type": master "0", slave "1" or secondary master "2", the entry chosen in
// cboUnitType(index), under label "UA". Each sign restarts after the write, so every
// address's read-back waits 20 seconds for it; a character read back other than the one
// written, a letter included, is reported as a mismatch and the run goes on.
void SetUnitType(ConfigureRun &run, qint16 index);

} // namespace diagnostics
