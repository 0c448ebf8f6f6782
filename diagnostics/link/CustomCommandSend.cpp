#include "diagnostics/link/CustomCommandSend.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ResultsBox.h"

namespace diagnostics {

namespace {

constexpr qint16 ReplyTimeoutMs = 30000;
const QByteArray EndMark = QByteArrayLiteral("]$"); // EOT in printable form

QByteArray outcomeLine(Globals &g, const LinkReply &reply)
{
    if (g.gComPortError)
        return "\r\nCom Port error\r\n";
    // A failure text of the transport is shown like a reply, dumped.
    if (!reply.text.isEmpty())
        return "\r\nReturned: " + PrintableDump(reply.text) + "\r\n";
    if (g.gCancelFlag) {
        g.gCancelFlag = false;
        return "\r\nCommand canceled\r\n";
    }
    return "\r\nNothing returned\r\n";
}

} // namespace

QByteArray CustomCommandPacket(const QByteArray &text)
{
    return CustomCommandPreamble + text;
}

void StartCustomSend(DiagnosticsContext &context)
{
    context.globals.gComPortError = false;
    context.globals.gCancelFlag = false;
    if (ResultsBox *main = context.mainResults)
        main->clear();
    if (context.link.optTCPIP())
        context.link.MakeTcpipConnection();
}

void SendCustomCommand(DiagnosticsContext &context, QByteArray packet, ResultsBox &results)
{
    if (CheckChosenLink(context) != LinkCheck::Ready)
        return;
    const LinkReply reply = context.link.chosen().sendReceive(packet, ReplyTimeoutMs, EndMark);
    results.append("\r\n\r\nSent: " + packet + "\r\n" + outcomeLine(context.globals, reply));
}

} // namespace diagnostics
