#include "diagnostics/read/DriverBoardRelay.h"

#include "diagnostics/read/DialogCombos.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/SubDeviceRelay.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/Transport.h"

#include "protocol/ControlBytes.h"

#include "platform/RunTimeError.h"

namespace diagnostics {

namespace {

// A reply that holds "error" (the transport's own failure text among them), as it came.
QByteArray failureText(const QByteArray &text)
{
    return text + "\r\n";
}

bool stopped(ReadReportCycle &cycle)
{
    return cycle.context().globals.gCancelFlag;
}

// What the select step leaves the read to do.
enum class Selection {
    Selected, // the relayed read follows
    GoOn,     // reported; the read goes on without it
    End,      // the read ends, false
};

Selection selectBoard(ReadReportCycle &cycle, const QByteArray &address, const QByteArray &turbo,
                      const DriverBoardTexts &texts)
{
    const QByteArray command = DriverBoardSelectCommand(turbo, DialogComboText(cycle, kDriverChannelCombo),
                                                        DialogComboText(cycle, kDriverBoardCombo));
    // Only an ACK ends the wait on the serial line and the modem; a NAK waits out the time-out.
    const RawReply got = cycle.transact(address, command, QByteArray(1, protocol::ACK));
    ResultsBox &results = cycle.results();
    switch (got.outcome) {
    case ReadOutcome::LinkMissing:
        return Selection::End;
    case ReadOutcome::PortError:
        results.append(ResultLines::comPortError());
        return Selection::End;
    case ReadOutcome::ErrorText:
        results.append(failureText(got.text));
        return Selection::End;
    case ReadOutcome::Silent:
        if (!stopped(cycle))
            results.append(ResultLines::noResponseFor(texts.selectNoResponse));
        return Selection::GoOn;
    default:
        break;
    }
    // An ACK anywhere, whatever else came with it.
    if (got.text.contains(protocol::ACK))
        return Selection::Selected;
    results.append(ResultLines::unrecognizableFor(texts.selectUnrecognized, got.text));
    return Selection::GoOn;
}

} // namespace

QByteArray DriverBoardSelectCommand(const QByteArray &turbo, const QByteArray &channel, const QByteArray &board)
{
    return RelayCommand(RelayDevice::TurboAdapter, turbo + channel, "EM" + board);
}

QByteArray DriverBoardCommand(const QByteArray &turbo, const QByteArray &channel, const QByteArray &inner)
{
    return RelayCommand(RelayDevice::DriverBoard, turbo + channel, inner);
}

bool RunDriverBoardRequest(ReadReportCycle &cycle, const QByteArray &address, const QByteArray &turbo,
                           const DriverBoardRequest &request)
{
    if (stopped(cycle))
        return true;
    switch (selectBoard(cycle, address, turbo, request.texts)) {
    case Selection::End:
        return false;
    case Selection::GoOn:
        return true;
    case Selection::Selected:
        break;
    }
    if (stopped(cycle))
        return true;

    const QByteArray command = DriverBoardCommand(turbo, DialogComboText(cycle, kDriverChannelCombo), request.inner);
    const RawReply got = cycle.transact(address, command);
    ResultsBox &results = cycle.results();
    switch (got.outcome) {
    case ReadOutcome::LinkMissing:
        return false;
    case ReadOutcome::PortError:
        results.append(ResultLines::comPortError());
        return true;
    case ReadOutcome::ErrorText:
        results.append(failureText(got.text));
        return true;
    case ReadOutcome::Silent:
        if (!stopped(cycle))
            results.append(ResultLines::noResponseFor(request.texts.noResponse));
        return true;
    default:
        break;
    }
    qsizetype prefixAt = 0;
    switch (CheckReadReply(request.answer, LinkReply{got.text}, false, prefixAt)) {
    case ReadOutcome::Accepted:
        results.append(request.decode(got.text));
        return true;
    case ReadOutcome::NoPrefix:
        platform::raise(platform::RunTimeError::InvalidArgument);
    default:
        // The controller's own form, with ETX and checksum, is five characters too long.
        results.append(ResultLines::unrecognizableFor(request.texts.unrecognized, got.text));
        return true;
    }
}

bool RunDriverBoardRead(ReadReportCycle &cycle, const QByteArray &address, const DriverBoardFailure &failure,
                        const QList<DriverBoardRequest> &requests)
{
    try {
        const QByteArray turbo = DialogTurboField(cycle, kDriverTurboCombo);
        for (const DriverBoardRequest &request : requests) {
            if (!RunDriverBoardRequest(cycle, address, turbo, request))
                return false;
        }
        return true;
    } catch (const platform::RunTimeError &error) {
        cycle.reportFailure(error, {
                                       .routine = failure.routine,
                                       .line = failure.line,
                                       .lineEndsWithCrLf = true,
                                       .dumpLead = failure.dumpLead,
                                       .setsCancelFlag = false,
                                   });
        return false;
    }
}

} // namespace diagnostics
