#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The reads of the light sensor behind a sign's controller, addressed with the sign's own
// address ("EU7L" + address + inner command), and the controller's light sensor dim level.
namespace diagnostics {

const ReadRow &LightSensorAddressRow();     // "F7": 5 characters from "E7"
const ReadRow &LightSensorFWRow();          // "Fv": 12 characters from "Ev"
const ReadRow &LightSensorAverageDataRow(); // "Fl": 7 characters from "El"
const ReadRow &LightSensorRawDataRow();     // "F\"": 64 characters from "E\""
const ReadRow &LightSensorDimLevelRow();    // the controller's "FUL": 14 characters from "EUL"

// The lines of an accepted reply, each ending CR LF; error 5 without the prefix. Fields are
// cut from the first prefix on and never read past the end of the reply.
QByteArray DecodeLightSensorAddressReply(const QByteArray &reply);
QByteArray DecodeLightSensorFWReply(const QByteArray &reply);
QByteArray DecodeLightSensorAverageReply(const QByteArray &reply);
QByteArray DecodeLightSensorRawReply(const QByteArray &reply); // the four lines, then an empty line
QByteArray DecodeLightSensorDimLevelReply(const QByteArray &reply);

// The raw data record after its prefix: each of the first four fields is taken right after the
// next "=" (status 2, DIP switch 2, raw reading 4, adjusted reading 4 characters), the text
// then going on from that field; without a further "=" a field is taken from where the text
// stands. Four lines, each ending CR LF; never fails.
QByteArray DecodeLightSensorRaw(const QByteArray &data);

// The EE prom status code's text ("00" -> "OK"); empty for a code it does not know.
QByteArray EepromStatusText(const QByteArray &code);

} // namespace diagnostics
