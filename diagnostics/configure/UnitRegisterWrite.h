#pragma once

#include <QByteArray>

namespace diagnostics {

class ConfigureRun;
struct UnitFrame;

// The unit register write of Reconfigure Unit on basic tab `index`: ONE write that carries
// every register whose box is checked (sign size U1, test mode U2, serial address U3, other
// options U5), sent once to all signs (no restart wait, no read-back) or to each selected
// address in turn, each followed by the signs' restart wait and the read-back of every
// register written, from the new serial address when that was written. On the 8300 and
// Wexmoor/Kelvane tabs a new serial address is first confirmed (a photocell must follow it).
// Writes no heading and no "Done": Reconfigure Unit does.
void RegisterCommands(ConfigureRun &run, qint16 index);
// The same with the frame as read when the command started.
void RegisterCommands(ConfigureRun &run, const UnitFrame &frame);

// Reads register `label` ("U1", "U2", "U3", "U5") from `address` and describes it in the
// status box. After the serial address register it offers to add the address read to the
// address list. Ends on its own errors, which it reports.
void ReadRegisterCommands(ConfigureRun &run, const QByteArray &label, const QByteArray &address, qint16 index);

} // namespace diagnostics
