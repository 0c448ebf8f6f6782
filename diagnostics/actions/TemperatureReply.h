#pragma once

#include <QByteArray>

// The frames and reply lines of the continuous temperature reading.
namespace diagnostics {

// The read of one sign: "FTI" for the internal temperature, "FT" for the external one.
QByteArray TemperatureFrame(const QByteArray &typeCode, const QByteArray &address, bool internal);

// The line (ending CR LF) a reply from `address` gives. The length from the first "ET" to the
// end tells the reply apart, whatever was asked: 13 is an internal reading in degrees
// Celsius, shown converted to Fahrenheit; 12 an external one, shown as it stands ("-127":
// no reading). An empty reply is no response; anything else, a reply without "ET"
// included, is an unrecognizable response shown in printable form.
QByteArray TemperatureReplyLine(const QByteArray &address, const QByteArray &reply);

// How an internal reading shows a whole Fahrenheit value: "+" when above 0, then "0" when
// below 100, then the number with its sign (77 -> "+077", 0 -> "00", -4 -> "0-4").
QByteArray FahrenheitText(qint16 fahrenheit);

} // namespace diagnostics
