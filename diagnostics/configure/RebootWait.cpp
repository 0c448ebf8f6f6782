#include "diagnostics/configure/RebootWait.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Clock.h"

namespace diagnostics {

void RebootWait(ConfigureRun &run, const QString &statusText, int seconds, bool hourglass)
{
    run.controls.setStatusLabel(statusText);
    if (hourglass)
        run.controls.setBusyPointer(true);
    run.controls.setStopEnabled(false);
    platform::pumpPendingEvents();
    platform::pumpEventsFor(run.context.clock, qint64(seconds) * 1000, platform::UserInput::HeldBack);
    platform::pumpPendingEvents();
    run.controls.setStatusLabel(QString());
    run.controls.setStopEnabled(true);
    if (hourglass)
        run.controls.setBusyPointer(false);
}

} // namespace diagnostics
