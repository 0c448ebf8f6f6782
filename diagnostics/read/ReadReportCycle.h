#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>
#include <QString>
#include <QVariantHash>

#include <optional>

namespace platform {
class RunTimeError;
}

namespace diagnostics {

class DiagnosticsContext;
struct LinkReply;
class ReadDialogControls;
class ResultsBox;

// What became of one read request.
enum class ReadOutcome {
    Accepted,        // prefix, EOT and length as the read asks (junk before the prefix ignored)
    LinkMissing,     // modem not dialled or network link down: nothing was sent
    PortError,       // the serial port did not open
    Silent,          // nothing came within the time-out
    ErrorText,       // the reply holds "error", as every failure text of a transport does: shown as it came
    NoPrefix,        // a reply without the read's prefix
    NoEot,           // the prefix, but no EOT anywhere
    WrongLength,     // the prefix and EOT, but another length from the prefix on
    Received,        // ReadReportCycle::transact only: a reply came back, nothing of it tested
};

// What one bare exchange brought back: Received with the reply as it came, or why there is
// none to look at (LinkMissing, PortError, Silent, ErrorText with the text that holds "error").
struct RawReply {
    ReadOutcome outcome = ReadOutcome::Silent;
    QByteArray text{};
};

// What a failure handler shows and writes (ReadReportCycle::reportFailure).
struct FailureReport {
    QString routine{};          // "Generated in: frmRead, <routine> function"
    QString undecodedRoutine{}; // in its place in the "unable to determine" box, when not empty
    QByteArray line{};          // the failure line, whole
    bool lineOnNewLine = false;
    bool lineEndsWithCrLf = false;
    // The reply at hand is dumped as lead + CR LF + "Response: " + ...; empty: the standard
    // "Unrecognizable response  from address " lines.
    QByteArray dumpLead{};
    bool dumpReply = true;
    bool setsCancelFlag = true;
};

// The reply checks, in their order: port error, nothing received, a reply that holds "error"
// (a transport's failure text, or a sign's answer that says so: either is shown as it came
// and not decoded), then the prefix (its first occurrence; `prefixAt` gets its 1-based place,
// 0 when absent), the EOT and the length from the prefix to the end. A shape that accepts
// any reply has no test for "error".
ReadOutcome CheckReadReply(const ReplyShape &shape, const LinkReply &reply, bool comPortError, qsizetype &prefixAt);

// The procedure every read of the read dialog follows: the heading, then, for every
// selected address (All Addresses: "01" to "FF"), the stop test, the read packet, the send
// on the chosen link, the reply checks and the report, all into the results box given.
// The flags gCancelFlag and gComPortError are the outcome the dispatcher looks at.
//
// Standard form: a missing modem or network link sets gCancelFlag and ends the read; a
// failure inside the read (a reply without its prefix, a selected address missing from the
// list, an address list that the walk refuses before the first send because an entry is
// shorter than two characters) shows its box, appends the failure line and the reply at
// hand, and sets gCancelFlag. The rows marked ReplyShape::missingPrefixIsUnrecognizable
// (general information, the text, dots and string file list) report a reply without their
// prefix as unrecognizable instead and go on with the next address.
// Single-try form (ReadRow::singleTry): All Addresses is one pass at "00"; each address
// runs the row's single reads; the first that fails ends the read. It has no failure
// handler: a failure is raised to the caller, and it sets no flag.
class ReadReportCycle {
public:
    // `controls`: the dialog the read was started from, for the reads that ask its boxes or
    // combos; null where no read asks them.
    ReadReportCycle(DiagnosticsContext &context, const ReadRow &row, ResultsBox &results,
                    ReadDialogControls *controls = nullptr);

    void run();

    // One request to one address, bare: the packet (header, `command`, EOT) on the chosen link
    // with the row's time-outs, waiting for `terminator` (empty: EOT). A missing link shows its
    // box and appends its line; nothing else is written and no flag is set here (a transport
    // that fails sets gCancelFlag itself). The address and the reply are kept for the failure
    // handler, and the row's afterReceive runs once the wait is over.
    RawReply transact(const QByteArray &address, const QByteArray &command, const QByteArray &terminator = {});

    // For ReadRow::addressStep: transact() and the reply checks. Every outcome but Accepted
    // is reported in the results box (a missing link also sets gCancelFlag); a reply without
    // its prefix raises error 5 unless the shape says it is unrecognizable. The accepted reply
    // is left to the caller.
    ReadOutcome exchange(const QByteArray &address, const QByteArray &command, const ReplyShape &shape,
                         QByteArray &reply, qsizetype &prefixAt);

    // exchange() with the row's own command (or commandFor's) and reply shape: the reply when
    // it was accepted.
    std::optional<QByteArray> acceptedReply(const QByteArray &address);

    // CR LF + "Response From Address " + address + ":" + CR LF (lower-case "from" where the row asks).
    QByteArray responseLine(const QByteArray &address) const;

    const ReadRow &row() const { return m_row; }
    ResultsBox &results() { return m_results; }
    DiagnosticsContext &context() { return m_context; }
    // The choice of All Addresses the read runs with.
    bool allAddresses() const { return m_allAddresses; }

    // The failure handler's steps, for this read's row or for a read's own sub-read: the box
    // (the "unable to determine" one for error 5), then, each step skipped when it fails, the
    // line, the dump of the current address's last reply when there is one, the caret to the
    // end and the flag.
    void reportFailure(const platform::RunTimeError &error, const FailureReport &report);
    // What the row's own failure handler reports.
    FailureReport rowFailureReport() const;

    ReadDialogControls *controls() const { return m_controls; }
    // Values a read works out once per run (taken from the dialog when the run starts, say);
    // empty when the run starts.
    QVariantHash &runState() { return m_runState; }

    // The dash line, an empty line and the caption.
    static void AppendHeading(ResultsBox &results, const QByteArray &caption);

private:
    void runStandard();
    void runSingleTry();
    void standardStep(const QByteArray &address);

    DiagnosticsContext &m_context;
    const ReadRow &m_row;
    ResultsBox &m_results;
    ReadDialogControls *m_controls = nullptr;
    QVariantHash m_runState;
    bool m_allAddresses = false;
    QByteArray m_address;   // the address being read
    QByteArray m_lastReply; // the reply received from it, if any
};

} // namespace diagnostics
