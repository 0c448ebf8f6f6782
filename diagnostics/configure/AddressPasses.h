#pragma once

#include "diagnostics/configure/RegisterFieldRead.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace diagnostics {

class ConfigureRun;

// The sequence the Ethernet and serial-number writes share in place of the write-and-verify
// cycle: no heading and no "Done"; a pass per sign, in which the first failure, mismatch or
// Stop ends the whole command.

// Runs `body` under these commands' error handler: a run-time error shows its box
// ("Generated in: frmConfigure, <routine> function") and ends the command; nothing is
// appended and gCancelFlag is left as it is.
void GuardedPasses(ConfigureRun &run, const QString &routine, const std::function<void()> &body);

// One pass at "00" with All Addresses (its write and read-back both go to "00"), otherwise
// one per selected address in list order. Before each, a Stop that was pressed is cleared
// and ends the command with `cancelLine`. `pass` returns false to end the command.
void RunAddressPasses(ConfigureRun &run, const QByteArray &cancelLine,
                      const std::function<bool(const QByteArray &address)> &pass);

// With All Addresses chosen, refuses a setting that every sign must have its own of (one
// write to "00" would give them all the same): the box naming `oneSetting` ("an IP
// address") and true; nothing is sent.
bool RefusedForAllAddresses(ConfigureRun &run, const QString &oneSetting);

// The 5 s in which the sign takes a new setting; events are served, so Stop can be pressed.
void WaitForSettingToTake(ConfigureRun &run);

// The 500 ms between two reads of one sign and before the closing line; serves no events.
void PauseBetweenReads(ConfigureRun &run);

// The sign reports another value than was sent: the report in a box, then "!! " + report +
// CR LF at the end of the status box (the caret stays where it was).
void ReportMismatch(ConfigureRun &run, const QByteArray &report);

// What a read-back leaves of the pass: nothing while `valueRead` is the value sent, so the
// pass goes on; otherwise the pass ends, and with it the command (false) unless the answer
// was only unrecognizable (true). A value other than the one sent is reported as the
// mismatch "Your sign reports " + what + " of " + valueRead + " but you sent " + sent.
std::optional<bool> PassEndAfterReadBack(ConfigureRun &run, ReadBack read, const QByteArray &what,
                                         const QByteArray &valueRead, const QByteArray &sent);

// A pass that ended well: `line` + CR LF at the end of the status box, which shows its end.
void AppendClosingLine(ConfigureRun &run, const QByteArray &line);

} // namespace diagnostics
