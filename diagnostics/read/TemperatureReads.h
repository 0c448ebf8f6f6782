#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The controller's temperature reads: the external probe, the internal temperature (shown in
// degrees Fahrenheit) and the over-temperature flag.
namespace diagnostics {

const ReadRow &ExternalTempRow(); // "FT", 12 characters from "ET"
const ReadRow &InternalTempRow(); // "FTI", answered under "ET", 13 characters from it
const ReadRow &OverTempFlagRow(); // "FTO", 10 characters from "ETO"

// The digits of a whole Fahrenheit value's magnitude, with one "0" in front below 100
// (5 -> "05", 77 -> "077", -40 -> "040", 212 -> "212").
QByteArray FahrenheitMagnitude(qint16 fahrenheit);

// The internal temperature's text: "+" above 0, "-" below, then FahrenheitMagnitude
// (77 -> "+077", 0 -> "00", -4 -> "-04").
QByteArray InternalTemperatureText(qint16 fahrenheit);

// The lines of an accepted reply, each ending CR LF. Raise error 5 without the prefix;
// the internal one raises error 6 when the Fahrenheit value does not fit 16 bits.
QByteArray DecodeExternalTempReply(const QByteArray &reply);
QByteArray DecodeInternalTempReply(const QByteArray &reply);
QByteArray DecodeOverTempFlagReply(const QByteArray &reply); // empty for a flag other than 0 or 1

} // namespace diagnostics
