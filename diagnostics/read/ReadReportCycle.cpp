#include "diagnostics/read/ReadReportCycle.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ReplyFrame.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::RunTimeError;

namespace {

constexpr char EOT = '\x04';
constexpr qint64 PauseAfterSingleReadMs = 500;

bool lengthAccepted(const ReplyShape &shape, qsizetype length)
{
    switch (shape.acceptance) {
    case ReplyAcceptance::ExactLength:
        return shape.lengths.contains(length);
    case ReplyAcceptance::AtLeast:
        return !shape.lengths.isEmpty() && length >= shape.lengths.first();
    case ReplyAcceptance::Any:
        return true;
    }
    return false;
}

// What became of the send itself, before the reply's frame is looked at. The word is
// looked for case-sensitively: a sign's "ERROR" is a reply without its prefix.
ReadOutcome transportOutcome(const LinkReply &reply, bool comPortError)
{
    if (comPortError)
        return ReadOutcome::PortError;
    if (reply.text.isEmpty())
        return ReadOutcome::Silent;
    if (reply.failed || reply.text.contains("error"))
        return ReadOutcome::ErrorText;
    return ReadOutcome::Received;
}

// A read that takes every reply as it stands has no test for "error" either.
ReadOutcome withShape(const ReplyShape &shape, ReadOutcome outcome)
{
    return outcome == ReadOutcome::ErrorText && shape.acceptance == ReplyAcceptance::Any ? ReadOutcome::Received
                                                                                          : outcome;
}

// The prefix, EOT and length of a reply that came back.
ReadOutcome shapeOutcome(const ReplyShape &shape, const QByteArray &reply, qsizetype &prefixAt)
{
    const ReplyFrame frame = FrameOf(reply, shape.prefix);
    prefixAt = frame.prefixAt;
    if (shape.acceptance == ReplyAcceptance::Any)
        return ReadOutcome::Accepted;
    if (frame.prefixAt == 0)
        return ReadOutcome::NoPrefix;
    if (!frame.hasEot)
        return ReadOutcome::NoEot;
    // Replies such as a memory dump outgrow 16 bits: lengths stay in the text's own size type.
    return lengthAccepted(shape, frame.length) ? ReadOutcome::Accepted : ReadOutcome::WrongLength;
}

} // namespace

ReadOutcome CheckReadReply(const ReplyShape &shape, const LinkReply &reply, bool comPortError, qsizetype &prefixAt)
{
    prefixAt = 0;
    const ReadOutcome outcome = withShape(shape, transportOutcome(reply, comPortError));
    return outcome == ReadOutcome::Received ? shapeOutcome(shape, reply.text, prefixAt) : outcome;
}

ReadReportCycle::ReadReportCycle(DiagnosticsContext &context, const ReadRow &row, ResultsBox &results,
                                 ReadDialogControls *controls)
    : m_context(context), m_row(row), m_results(results), m_controls(controls)
{
}

void ReadReportCycle::AppendHeading(ResultsBox &results, const QByteArray &caption)
{
    results.append(QByteArray(78, '-') + "\r\n");
    results.append("\r\n" + caption + "\r\n");
}

QByteArray ReadReportCycle::responseLine(const QByteArray &address) const
{
    if (m_row.lowerCaseFromWithAllAddresses && m_allAddresses)
        return "\r\nResponse from Address " + address + ":\r\n";
    return ResultLines::responseFrom(address);
}

void ReadReportCycle::run()
{
    m_runState.clear();
    AppendHeading(m_results, m_row.heading);
    m_allAddresses = m_context.addresses.allAddresses;
    if (m_row.singleTry)
        runSingleTry();
    else
        runStandard();
}

void ReadReportCycle::runStandard()
{
    try {
        const QList<QByteArray> addresses = m_context.addressWalk(AddressSelection::Kind::Read);
        const qsizetype count = m_allAddresses ? addresses.size() : qsizetype(m_context.globals.gNumberOfAdrs);
        for (qsizetype i = 0; i < count; ++i) {
            if (m_context.globals.gCancelFlag || m_context.globals.gComPortError)
                return;
            m_address.clear();
            m_lastReply.clear();
            // The list holds fewer entries than its count: the entry cannot be found.
            if (i >= addresses.size())
                platform::raise(RunTimeError::InvalidArgument);
            standardStep(addresses.at(i));
        }
    } catch (const RunTimeError &error) {
        reportFailure(error, rowFailureReport());
    }
}

void ReadReportCycle::standardStep(const QByteArray &address)
{
    if (m_row.addressStep) {
        m_row.addressStep(*this, address);
        return;
    }
    const std::optional<QByteArray> reply = acceptedReply(address);
    if (!reply)
        return;
    const QByteArray lines = m_row.decoder(*reply);
    m_results.append(responseLine(address) + lines);
}

std::optional<QByteArray> ReadReportCycle::acceptedReply(const QByteArray &address)
{
    QByteArray reply;
    qsizetype prefixAt = 0;
    const QByteArray command = m_row.commandFor ? m_row.commandFor(*this, address) : m_row.command;
    if (exchange(address, command, m_row.reply, reply, prefixAt) != ReadOutcome::Accepted)
        return std::nullopt;
    return reply;
}

RawReply ReadReportCycle::transact(const QByteArray &address, const QByteArray &command, const QByteArray &terminator)
{
    m_address = address;
    m_lastReply.clear();
    if (!CheckChosenLink(m_context, m_results))
        return {ReadOutcome::LinkMissing, {}};

    QByteArray frame = BuildPacketHeader(m_context.globals.gSignTypeCode, address) + command + EOT;
    SignLink &link = m_context.link;
    const qint16 timeoutMs = link.optSerial() && m_row.serialTimeoutMs != 0 ? m_row.serialTimeoutMs : m_row.timeoutMs;
    const LinkReply got = link.chosen().sendReceive(frame, timeoutMs, terminator);
    if (!got.failed)
        m_lastReply = got.text;
    if (m_row.afterReceive)
        m_row.afterReceive(*this);
    return {transportOutcome(got, m_context.globals.gComPortError), got.text};
}

ReadOutcome ReadReportCycle::exchange(const QByteArray &address, const QByteArray &command, const ReplyShape &shape,
                                      QByteArray &reply, qsizetype &prefixAt)
{
    reply.clear();
    prefixAt = 0;
    const RawReply got = transact(address, command);
    if (got.outcome == ReadOutcome::LinkMissing) {
        m_context.globals.gCancelFlag = true;
        return ReadOutcome::LinkMissing;
    }
    reply = got.text;

    const ReadOutcome raw = withShape(shape, got.outcome);
    const ReadOutcome outcome = raw == ReadOutcome::Received ? shapeOutcome(shape, reply, prefixAt) : raw;
    switch (outcome) {
    case ReadOutcome::PortError:
        m_results.append(ResultLines::comPortError());
        break;
    case ReadOutcome::Silent:
        m_results.append(ResultLines::noResponse(address));
        break;
    case ReadOutcome::ErrorText:
        m_results.append(ResultLines::failure(reply));
        break;
    case ReadOutcome::NoPrefix:
        if (!shape.missingPrefixIsUnrecognizable)
            platform::raise(RunTimeError::InvalidArgument);
        m_results.append(ResultLines::unrecognizable(address, reply));
        break;
    case ReadOutcome::NoEot:
    case ReadOutcome::WrongLength:
        m_results.append(ResultLines::unrecognizable(address, reply));
        break;
    case ReadOutcome::Accepted:
    case ReadOutcome::LinkMissing:
    case ReadOutcome::Received:
        break;
    }
    return outcome;
}

FailureReport ReadReportCycle::rowFailureReport() const
{
    return {
        .routine = m_row.routineName,
        .undecodedRoutine = m_row.undecodedRoutineName,
        .line = m_row.failureLine.isEmpty() ? "Error occurred while sending " + m_row.commandName + " command."
                                            : m_row.failureLine,
        .lineOnNewLine = m_row.failureLineOnNewLine,
        .setsCancelFlag = m_row.failureSetsCancelFlag,
    };
}

void ReadReportCycle::reportFailure(const RunTimeError &error, const FailureReport &report)
{
    // Each step that fails in turn is left out and the next one still runs.
    try {
        const bool undecoded = error.number() == RunTimeError::InvalidArgument && !report.undecodedRoutine.isEmpty();
        ShowErrorBox(m_context.prompter, error,
                     {QStringLiteral("frmRead"), undecoded ? report.undecodedRoutine : report.routine}, true);
    } catch (const RunTimeError &) {
    }
    try {
        m_results.append((report.lineOnNewLine ? QByteArray("\r\n") : QByteArray()) + report.line
                         + (report.lineEndsWithCrLf ? QByteArray("\r\n") : QByteArray()));
    } catch (const RunTimeError &) {
    }
    try {
        if (report.dumpReply && !m_lastReply.isEmpty()) {
            m_results.append(report.dumpLead.isEmpty() ? ResultLines::unrecognizable(m_address, m_lastReply)
                                                       : ResultLines::unrecognizableFor(report.dumpLead, m_lastReply));
        }
    } catch (const RunTimeError &) {
    }
    m_results.moveCaretToEnd();
    if (report.setsCancelFlag)
        m_context.globals.gCancelFlag = true;
}

void ReadReportCycle::runSingleTry()
{
    const QList<QByteArray> addresses = m_context.addressWalk(AddressSelection::Kind::Command);
    // All Addresses: one pass at the broadcast address, whatever the count holds.
    const qsizetype count = m_allAddresses ? 1 : qsizetype(m_context.globals.gNumberOfAdrs);
    for (qsizetype i = 0; i < count; ++i) {
        if (m_context.globals.gCancelFlag || m_context.globals.gComPortError)
            return;
        if (i >= addresses.size())
            platform::raise(RunTimeError::SubscriptOutOfRange);
        const QByteArray &address = addresses.at(i);
        QByteArray result;
        if (!m_row.singleRead(*this, address, result))
            return;
        platform::pumpEventsFor(m_context.clock, PauseAfterSingleReadMs);
        m_results.append("\r\nResponse From Address " + address + ": " + result + "\r\n");
    }
}

} // namespace diagnostics
