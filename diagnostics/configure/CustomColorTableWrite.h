#pragma once

#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace diagnostics {

class ConfigureRun;

// The nine values of the custom colour correction table, XR to ZB, as the boxes hold them:
// the place (0 to 8) of the first value whose form the sign does not take, nothing when all
// nine have it. A value has exactly nine characters, exactly one ".", at most one "-" and
// that one in front, and neither a "," (the sign would split the value there) nor a control
// character; nothing else is looked at, so "+1.234567" and "a.bcdefgh" pass.
std::optional<int> ValidateCustomColorTable(const QStringList &values);

// "Set Custom Color Table": the nine values of txtXR(index) .. txtZB(index), joined by ",",
// under label "CX", read back after a pause of one second. Empty boxes (no file loaded) and
// a value of another form are refused before anything is sent. The sign answers with the
// table it holds, or with none; its values are shown as they come, not compared with those
// written.
void SetCustomColorTable(ConfigureRun &run, qint16 index);

} // namespace diagnostics
