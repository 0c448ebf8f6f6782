#include "diagnostics/configure/ChosenEntryDigit.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"

namespace diagnostics {

bool PrepareChosenEntryDigit(ConfigureRun &run, WriteVerifySettings &settings, const QString &list, int entryCount,
                             const QString &refusal, const QByteArray &setting)
{
    const QString text = run.controls.text(list);
    const int entry = run.controls.chosenEntry(list);
    if (text.isEmpty() || entry < 0 || entry >= entryCount) {
        run.refuse(refusal, list);
        return false;
    }
    settings.writeData = QByteArray::number(entry);
    settings.shownValue = text.toLatin1();
    settings.broadcastLine = "All signs " + setting + " set to " + settings.shownValue;
    settings.addressLineTail = ' ' + setting + " set to " + settings.shownValue;
    return true;
}

} // namespace diagnostics
