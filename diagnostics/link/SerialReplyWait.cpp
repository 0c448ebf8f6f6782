#include "diagnostics/link/SerialReplyWait.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Clock.h"

namespace diagnostics {

namespace {

constexpr qint16 DefaultTimeoutMs = 10000;

void restart(platform::ClockTimer &timer, qint64 interval)
{
    timer.stop();
    timer.start(interval);
}

} // namespace

qint64 ReplyTimeoutOf(qint16 timeoutMs)
{
    return timeoutMs == 0 ? DefaultTimeoutMs : timeoutMs;
}

QByteArray WaitForSerialReply(DiagnosticsContext &context, qint64 timeoutMs, const QByteArray &terminator)
{
    Globals &g = context.globals;
    SignLink &link = context.link;
    bool found = false;
    g.gReplyTimedOut = false;
    restart(link.Timer1(), timeoutMs);
    QByteArray collected;
    qsizetype lastLength = 0;
    for (;;) {
        platform::pumpPendingEvents();
        collected += link.SaxComm1().input();
        if (collected.size() != lastLength) {
            lastLength = collected.size();
            restart(link.Timer1(), timeoutMs);
        }
        if (!collected.isEmpty() && collected.contains(terminator))
            found = true;
        if (found || g.gReplyTimedOut || g.gCancelFlag)
            return collected;
        platform::waitForEvents();
    }
}

void DrainSerialOutput(DiagnosticsContext &context)
{
    while (context.link.SaxComm1().outputCount() != 0)
        platform::pumpEventsFor(context.clock, 100);
}

} // namespace diagnostics
