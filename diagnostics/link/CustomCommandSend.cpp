#include "diagnostics/link/CustomCommandSend.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"

#include "platform/Prompter.h"

namespace diagnostics {

using platform::Prompter;

namespace {

constexpr qint16 ReplyTimeoutMs = 30000;
const QByteArray EndMark = QByteArrayLiteral("]$"); // EOT in printable form

void inform(const QString &text)
{
    services().prompter->message(text, Prompter::Buttons::Ok, Prompter::Icon::Information,
                                 QStringLiteral("Diagnostics"));
}

QByteArray outcomeLine(const LinkReply &reply)
{
    if (gComPortError)
        return "\r\nCom Port error\r\n";
    // A failure text of the transport is shown like a reply, dumped.
    if (!reply.text.isEmpty())
        return "\r\nReturned: " + PrintableDump(reply.text) + "\r\n";
    if (gCancelFlag) {
        gCancelFlag = false;
        return "\r\nCommand canceled\r\n";
    }
    return "\r\nNothing returned\r\n";
}

} // namespace

QByteArray CustomCommandPacket(const QByteArray &text)
{
    return CustomCommandPreamble + text;
}

void StartCustomSend()
{
    gComPortError = false;
    gCancelFlag = false;
    if (ResultsBox *main = services().mainResults)
        main->clear();
    SignLink &link = *signLink();
    if (link.optTCPIP())
        link.MakeTcpipConnection();
}

void SendCustomCommand(QByteArray packet, ResultsBox &results)
{
    SignLink &link = *signLink();
    LinkReply reply;
    if (link.optSerial()) {
        reply = SendReceiveSerially(packet, ReplyTimeoutMs, EndMark);
    } else if (link.optModem()) {
        if (!gModemConnected) {
            inform(QStringLiteral("Your modem is not connected."));
            return;
        }
        reply = SendReceiveWithModem(packet, ReplyTimeoutMs, EndMark);
    } else if (link.optTCPIP()) {
        if (!link.IsEtherConnected()) {
            inform(QStringLiteral("You do not have a TCPIP connection."));
            link.setTcpipStatus(SignLink::TcpipDisconnected);
            return;
        }
        reply = SendReceiveWithTCPIP(packet, ReplyTimeoutMs);
    } else {
        return; // nothing went out, so nothing is reported as sent
    }
    results.append("\r\n\r\nSent: " + packet + "\r\n" + outcomeLine(reply));
}

} // namespace diagnostics
