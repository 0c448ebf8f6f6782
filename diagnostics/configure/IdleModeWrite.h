#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// "Set Idle Mode": on "0" or off "1", the entry chosen in cboIdleModeOn(index), under label
// "UI", read back after a pause of one second. Signs that take the W5 Ethernet commands hold
// their IP address under "UI", so with "Use W5 Ethernet Commands" ticked the command refuses
// and sends nothing. A character read back other than the one written, a letter included,
// is reported as a mismatch and the run goes on.
void SetIdleMode(ConfigureRun &run, qint16 index);

} // namespace diagnostics
