#pragma once

#include <QByteArray>

namespace diagnostics {

// What the sign's temperature register "T" reads back as, from the first character of "ET"
// to the end of the answer (the caller has found the prefix, the EOT and the length).

// The temperature form, the four characters after "ET": "Temperature is " + them +
// " degrees F". A reading below -118 is a probe that is missing or does not answer the sign:
// the line after the temperature then says so.
QByteArray TemperatureReport(const QByteArray &fromPrefix);

// The offset form, the two characters after "ET": "Temperature offset is " + them + "degrees".
QByteArray TemperatureOffsetReport(const QByteArray &fromPrefix);

// True for a reading (a sign and digits) below -118; a reading that is not a number is none.
bool NoTemperatureProbe(const QByteArray &reading);

} // namespace diagnostics
