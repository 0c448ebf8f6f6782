#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The read of the temperature probe behind a sign's controller ("EU7y01Ft"), whose four
// characters are shown as they arrive.
namespace diagnostics {

const ReadRow &TempProbeTemperatureRow(); // 7 characters from "Et"

// "Temp Probe Temperature: " and the four characters after the first "Et", CR LF; error 5
// without "Et".
QByteArray DecodeTempProbeReply(const QByteArray &reply);

} // namespace diagnostics
