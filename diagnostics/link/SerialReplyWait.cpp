#include "diagnostics/link/SerialReplyWait.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Clock.h"
#include "platform/RunTimeError.h"

#include <algorithm>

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
    g.gReplyTimedOut = false;
    restart(link.Timer1(), timeoutMs);
    ReplyCollector collected(terminator);
    // Every pass lets the events run once: the first those that are pending, every later one
    // also waits for the next when none is.
    for (bool first = true;; first = false) {
        if (first)
            platform::pumpPendingEvents();
        else
            platform::waitForEvents();
        const qsizetype lastLength = collected.text().size();
        collected.add(link.SaxComm1().input());
        if (collected.endSeen() || g.gReplyTimedOut || g.gCancelFlag)
            return collected.text();
        if (collected.text().size() != lastLength)
            restart(link.Timer1(), timeoutMs);
    }
}

void DrainSerialOutput(DiagnosticsContext &context)
{
    while (context.link.SaxComm1().outputCount() != 0)
        platform::pumpEventsFor(context.clock, 100);
}

} // namespace diagnostics
