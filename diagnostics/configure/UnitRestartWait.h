#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// How the status label words the restart wait: "Status: delay 20 seconds for sign(s)
// reboot" after the reset and the unit register write, "Status: waiting ..." after the
// serial data format write.
enum class RestartWording { Delay, Waiting };

// The restart wait of the signs of basic tab `index` (20 s on the Elderline tab, 30 s on the
// others), without a pointer of its own: Reconfigure Unit shows the hourglass for its run.
void UnitRestartWait(ConfigureRun &run, qint16 index, RestartWording wording);

} // namespace diagnostics
