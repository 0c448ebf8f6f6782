#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"

#include "platform/Prompter.h"

namespace diagnostics {

using platform::Prompter;

LinkCheck CheckChosenLink()
{
    SignLink &link = *signLink();
    if (link.optSerial())
        return LinkCheck::Ready;
    if (link.optModem()) {
        if (gModemConnected)
            return LinkCheck::Ready;
        services().prompter->message(QStringLiteral("Your modem is not connected."), Prompter::Buttons::Ok,
                                     Prompter::Icon::Information, QStringLiteral("Diagnostics"));
        return LinkCheck::ModemNotConnected;
    }
    if (link.optTCPIP() && !link.IsEtherConnected()) {
        services().prompter->message(QStringLiteral("You do not have a TCPIP connection."), Prompter::Buttons::Ok,
                                     Prompter::Icon::Information, QStringLiteral("Diagnostics"));
        link.setTcpipStatus(SignLink::TcpipDisconnected);
        return LinkCheck::NoTcpipConnection;
    }
    return LinkCheck::Ready;
}

bool CheckChosenLink(ResultsBox &results)
{
    switch (CheckChosenLink()) {
    case LinkCheck::Ready:
        return true;
    case LinkCheck::ModemNotConnected:
        results.append(ResultLines::modemNotConnected());
        return false;
    case LinkCheck::NoTcpipConnection:
        results.append(ResultLines::noTcpipConnection());
        return false;
    }
    return false;
}

LinkReply SendReceiveOnChosenLink(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator)
{
    SignLink &link = *signLink();
    if (link.optSerial())
        return SendReceiveSerially(packet, timeoutMs, terminator);
    if (link.optModem())
        return SendReceiveWithModem(packet, timeoutMs, terminator);
    return SendReceiveWithTCPIP(packet, timeoutMs);
}

bool SendOnChosenLink(QByteArray &packet)
{
    SignLink &link = *signLink();
    if (link.optSerial())
        return SendSerially(packet);
    if (link.optModem())
        return SendWithModem(packet);
    return SendWithTCPIP(packet);
}

} // namespace diagnostics
