#include "diagnostics/configure/ConfigureLink.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/LinkContract.h"

namespace diagnostics {

namespace {

bool linkThere(ConfigureRun &run)
{
    switch (CheckChosenLink(run.context)) {
    case LinkCheck::Ready:
        return true;
    case LinkCheck::ModemNotConnected:
        AppendStatusLine(run.status(), "Modem not connected");
        return false;
    case LinkCheck::NoTcpipConnection:
        AppendStatusLine(run.status(), "No TCPIP connection");
        return false;
    }
    return false;
}

// Only the serial routines open a port, so only they can leave gComPortError set.
bool portOpened(ConfigureRun &run)
{
    if (run.context.link.optSerial() && run.context.globals.gComPortError) {
        AppendStatusLine(run.status(), "Com Port error");
        return false;
    }
    return true;
}

} // namespace

bool WriteOnChosenLink(ConfigureRun &run, QByteArray frame)
{
    if (!linkThere(run))
        return false;
    run.context.link.chosen().send(frame);
    return portOpened(run);
}

std::optional<ConfigureReply> ReadOnChosenLink(ConfigureRun &run, QByteArray frame)
{
    if (!linkThere(run))
        return std::nullopt;
    const LinkReply reply = run.context.link.chosen().sendReceive(frame);
    if (!portOpened(run))
        return std::nullopt;
    return ConfigureReply{reply.text, reply.failed};
}

QByteArray ConfigureFrame(ConfigureRun &run, const QByteArray &address, char commandCode, const QByteArray &label,
                          const QByteArray &data)
{
    return BuildPacketHeader(run.context.globals.gSignTypeCode, address) + commandCode + label + data + '\x04';
}

} // namespace diagnostics
