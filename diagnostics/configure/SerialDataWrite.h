#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;
struct UnitFrame;

// The serial data format write of Reconfigure Unit on basic tab `index`: after a warning
// that a device between the program and the signs may lose them, "U4" and the code of the
// entry chosen in cboSerialData goes to all signs or to each selected address; then one
// restart wait for all of them, the offer to switch the program's own serial settings to
// the same rate and format (gBaudRate, gDataFormat, stored under Communication), and, for
// selected addresses, the read-back of each. Stop is not looked at. Writes no heading and no
// "Done": Reconfigure Unit does.
void SerialData(ConfigureRun &run, qint16 index);
// The same with the frame as read when the command started.
void SerialData(ConfigureRun &run, const UnitFrame &frame);

} // namespace diagnostics
