#include "diagnostics/configure/UnitRestartWait.h"

#include "diagnostics/configure/RebootWait.h"
#include "diagnostics/configure/UnitFrame.h"

#include <QString>

namespace diagnostics {

void UnitRestartWait(ConfigureRun &run, qint16 index, RestartWording wording)
{
    const int seconds = UnitRestartSeconds(index);
    const QString text = QStringLiteral("Status: %1 %2 seconds for sign(s) reboot")
                             .arg(wording == RestartWording::Delay ? QStringLiteral("delay") : QStringLiteral("waiting"))
                             .arg(seconds);
    RebootWait(run, text, seconds, false);
}

} // namespace diagnostics
