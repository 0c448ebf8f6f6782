#pragma once

#include <QByteArray>

namespace diagnostics {

class ConfigureRun;

// The send steps of the Ethernet and serial-number writes, which take a whole frame (from
// ConfigureFrame) and check the chosen link first, as every write of the dialog does: a
// serial port that did not open, a modem not dialled and a network link that is not up each
// end the command with their box and line (see ConfigureLink.h). With TCP/IP chosen the link
// is made first when it is not up.

// Sends `frame` once without waiting for an answer; false when the link was not usable.
bool SendOnTransport(ConfigureRun &run, const QByteArray &frame);

// Sends `frame` and waits for the answer, up to three tries, each followed by a 300 ms pause
// (which serves no events) when it brought nothing. True with the reply in `reply`; false
// after the line that says why: the link's, "No response from address " (so worded, with
// nothing after it), or the transport's failure text or a reply holding "error" in lower
// case, as it came. The reply's prefix and length are the caller's to judge.
bool SendReceiveOnTransport(ConfigureRun &run, const QByteArray &frame, QByteArray &reply);

} // namespace diagnostics
