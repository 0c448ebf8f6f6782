#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

#include <optional>

namespace platform {
class RunTimeError;
}

namespace diagnostics {

class DiagnosticsContext;
struct LinkReply;
class ResultsBox;

// What became of one read request.
enum class ReadOutcome {
    Accepted,        // prefix, EOT and length as the read asks (junk before the prefix ignored)
    LinkMissing,     // modem not dialled or network link down: nothing was sent
    PortError,       // the serial port did not open
    Silent,          // nothing came within the time-out
    TransportFailed, // the transport's own failure text came back
    NoPrefix,        // a reply without the read's prefix
    NoEot,           // the prefix, but no EOT anywhere
    WrongLength,     // the prefix and EOT, but another length from the prefix on
};

// The reply checks, in their order: port error, nothing received, a transport failure, then
// the prefix (its first occurrence; `prefixAt` gets its 1-based place, 0 when absent), the
// EOT and the length from the prefix to the end. A reply that merely holds the word "error"
// is a reply like any other.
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
    ReadReportCycle(DiagnosticsContext &context, const ReadRow &row, ResultsBox &results);

    void run();

    // For ReadRow::addressStep: one request to one address and its reply checks. Every
    // outcome but Accepted is reported in the results box (a missing link also sets
    // gCancelFlag); a reply without its prefix raises error 5 unless the shape says it is
    // unrecognizable. The accepted reply is left to the caller.
    ReadOutcome exchange(const QByteArray &address, const QByteArray &command, const ReplyShape &shape,
                         QByteArray &reply, qsizetype &prefixAt);

    // exchange() with the row's own command and reply shape: the reply when it was accepted.
    std::optional<QByteArray> acceptedReply(const QByteArray &address);

    // CR LF + "Response From Address " + address + ":" + CR LF (lower-case "from" where the row asks).
    QByteArray responseLine(const QByteArray &address) const;

    const ReadRow &row() const { return m_row; }
    ResultsBox &results() { return m_results; }
    DiagnosticsContext &context() { return m_context; }
    // The choice of All Addresses the read runs with.
    bool allAddresses() const { return m_allAddresses; }

    // The dash line, an empty line and the caption.
    static void AppendHeading(ResultsBox &results, const QByteArray &caption);

private:
    void runStandard();
    void runSingleTry();
    void standardStep(const QByteArray &address);
    void failureHandler(const platform::RunTimeError &error);

    DiagnosticsContext &m_context;
    const ReadRow &m_row;
    ResultsBox &m_results;
    bool m_allAddresses = false;
    QByteArray m_address;   // the address being read
    QByteArray m_lastReply; // the reply received from it, if any
};

} // namespace diagnostics
