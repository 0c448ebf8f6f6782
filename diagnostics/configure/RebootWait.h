#pragma once

#include <QString>

namespace diagnostics {

class ConfigureRun;

// The wait for signs that restart after a write: `statusText` in the dialog's status label,
// Stop disabled and, where asked, the hourglass pointer; pending events once, then
// `seconds` of the clock during which the window keeps painting but takes no input, nothing
// is read from the signs and the stop flag is neither looked at nor changed; pending events
// once more; then the label emptied, Stop enabled again and the pointer restored.
void RebootWait(ConfigureRun &run, const QString &statusText, int seconds, bool hourglass);

} // namespace diagnostics
