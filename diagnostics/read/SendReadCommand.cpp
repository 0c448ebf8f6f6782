#include "diagnostics/read/SendReadCommand.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

namespace diagnostics {

namespace {

// The two characters in front of the header's STX.
QByteArray addressOfFrame(const QByteArray &frame)
{
    const qsizetype stx = frame.indexOf('\x02');
    return stx < 0 ? QByteArray() : frame.mid(qMax<qsizetype>(stx - 2, 0), qMin<qsizetype>(stx, 2));
}

} // namespace

bool SendReadCommand(DiagnosticsContext &context, QByteArray &frame, QByteArray &reply, ResultsBox &results)
{
    const QByteArray address = addressOfFrame(frame);
    SignLink &link = context.link;
    if (link.optTCPIP())
        link.MakeTcpipConnection();
    if (!CheckChosenLink(context, results))
        return false;

    const LinkReply got = link.chosen().sendReceive(frame);
    reply = got.text;
    if (link.optSerial() && context.globals.gComPortError) {
        results.append("\r\n" + ResultLines::comPortError());
        return false;
    }
    if (got.failed || got.text.contains("error")) {
        results.append(ResultLines::failure(got.text) + "\r\n");
        return false;
    }
    if (got.text.isEmpty()) {
        results.append(ResultLines::noResponse(address));
        return false;
    }
    return true;
}

} // namespace diagnostics
