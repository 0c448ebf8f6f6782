#pragma once

#include <QByteArray>
#include <QString>

namespace diagnostics {

class ConfigureRun;
struct WriteVerifySettings;

// For a write whose data is the position of the entry chosen in `list` (0 to entryCount - 1)
// as one decimal digit: reads the list once; with nothing chosen, refuses with `refusal` and
// the focus on the list and returns false. Otherwise fills in the write data, the shown value
// (the entry's text) and the lines "All signs <setting> set to " and "Address <aa> <setting>
// set to " with the shown value.
bool PrepareChosenEntryDigit(ConfigureRun &run, WriteVerifySettings &settings, const QString &list, int entryCount,
                             const QString &refusal, const QByteArray &setting);

} // namespace diagnostics
