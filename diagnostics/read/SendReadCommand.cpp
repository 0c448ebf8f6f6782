#include "diagnostics/read/SendReadCommand.h"

#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"

namespace diagnostics {

namespace {

// The two characters in front of the header's STX.
QByteArray addressOfFrame(const QByteArray &frame)
{
    const qsizetype stx = frame.indexOf('\x02');
    return stx < 0 ? QByteArray() : frame.mid(qMax<qsizetype>(stx - 2, 0), qMin<qsizetype>(stx, 2));
}

} // namespace

bool SendReadCommand(QByteArray &frame, QByteArray &reply, ResultsBox &results)
{
    const QByteArray address = addressOfFrame(frame);
    SignLink &link = *signLink();
    if (!link.optSerial() && !link.optModem() && link.optTCPIP())
        link.MakeTcpipConnection();
    if (!CheckChosenLink(results))
        return false;

    const LinkReply got = SendReceiveOnChosenLink(frame);
    reply = got.text;
    if (link.optSerial() && gComPortError) {
        results.append("\r\n" + ResultLines::comPortError());
        return false;
    }
    if (got.failed) {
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
