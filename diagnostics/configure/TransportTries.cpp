#include "diagnostics/configure/TransportTries.h"

#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Clock.h"

namespace diagnostics {

namespace {

constexpr int Tries = 3;
constexpr qint64 PauseAfterSilentTryMs = 300;

// A network link that has dropped since Send made it is made again; one that is up is kept.
void makeNetworkLink(ConfigureRun &run)
{
    if (run.context.link.optTCPIP())
        run.context.link.MakeTcpipConnection();
}

} // namespace

bool SendOnTransport(ConfigureRun &run, const QByteArray &frame)
{
    makeNetworkLink(run);
    return WriteOnChosenLink(run, frame);
}

bool SendReceiveOnTransport(ConfigureRun &run, const QByteArray &frame, QByteArray &reply)
{
    makeNetworkLink(run);
    reply.clear();
    bool failed = false;
    for (int tryNumber = 0; tryNumber < Tries; ++tryNumber) {
        const std::optional<ConfigureReply> answer = ReadOnChosenLink(run, frame);
        if (!answer)
            return false;
        reply = answer->text;
        failed = answer->failed;
        if (failed || !reply.isEmpty())
            break;
        run.context.clock.sleep(PauseAfterSilentTryMs);
    }
    if (!failed && reply.isEmpty()) {
        AppendStatusLine(run.status(), "No response from address ");
        return false;
    }
    if (failed || reply.contains("error")) {
        AppendStatusLine(run.status(), reply);
        return false;
    }
    return true;
}

} // namespace diagnostics
