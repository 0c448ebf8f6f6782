#pragma once

#include "diagnostics/link/ReplyCollector.h"

#include <QByteArray>

namespace diagnostics {

class DiagnosticsContext;

// Collects what the serial control receives until the terminator stands anywhere in it,
// the time-out passes without anything new (Timer1, restarted by every arrival, sets
// gReplyTimedOut), or Cancel. Timer1 is left running. Past MaxReplyBytes it raises.
QByteArray WaitForSerialReply(DiagnosticsContext &context, qint64 timeoutMs, const QByteArray &terminator);

// Lets events run in steps of 100 ms until the serial control has sent all it holds.
void DrainSerialOutput(DiagnosticsContext &context);

// The time-out a routine was given: 0 stands for 10000 ms.
qint64 ReplyTimeoutOf(qint16 timeoutMs);

} // namespace diagnostics
