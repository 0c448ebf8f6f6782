#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// The writes of the sign's temperature register "T", each address read back with "FT" and
// the temperature read shown as it stands (a missing probe noted); the value read is not
// compared with the one written. Stop is looked at before each address only. Inputs are
// read once, when the command starts.

// "Set Temperature Offset": the offset chosen in cboSetTempOffset(index), "-9" to "9",
// written as it is listed; read back after a second, as a temperature or as an offset.
void SetTempOffset(ConfigureRun &run, qint16 index);

// "Set Temperature": the temperature typed into txtTemp(index), brought to a sign and three
// digits (NormalizeTemperature); any other text is refused. Read back after half a second,
// as a temperature.
void HelioxTempOffset(ConfigureRun &run, qint16 index);

} // namespace diagnostics
