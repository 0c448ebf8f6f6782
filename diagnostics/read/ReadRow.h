#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace diagnostics {

class ReadReportCycle;

// Turns an accepted reply, whole and as received, into result lines each ending with CR LF.
// Fields count from 1 at the first character of the first occurrence of the reply's prefix.
using ReplyDecoder = std::function<QByteArray(const QByteArray &reply)>;

// How a reply's length, counted from its prefix to its end, is tested.
enum class ReplyAcceptance {
    ExactLength, // one of the expected lengths
    AtLeast,     // the first expected length or more
    Any,         // nothing tested: no prefix, EOT or length; every non-empty reply is decoded
};

// What makes a reply valid: its prefix, an EOT anywhere in it, and its length.
struct ReplyShape {
    QByteArray prefix{}; // "E" + the label, unless the read says otherwise
    ReplyAcceptance acceptance = ReplyAcceptance::ExactLength;
    QList<qsizetype> lengths{};
    // A reply without its prefix is reported as unrecognizable and the read goes on with
    // the next address, instead of ending the read through its failure handler.
    bool missingPrefixIsUnrecognizable = false;
};

// One read of the read dialog: what it sends, what it accepts, what it writes, and where it
// departs from the standard cycle. Every read is one of these, run by ReadReportCycle.
struct ReadRow {
    QByteArray heading{}; // the caption under the dash line: "Read Memory Pool"
    QByteArray command{}; // what follows the packet header, EOT closing it: "F#"
    ReplyShape reply{};
    ReplyDecoder decoder{};
    QString routineName{};    // the failure box: "Generated in: frmRead, <routine> function"
    QByteArray commandName{}; // the failure line: "Error occurred while sending <name> command."
    QByteArray failureLine{}; // the whole failure line, in place of the one made of commandName
    QString undecodedRoutineName{}; // the "unable to determine" box, where it names the routine otherwise

    // --- departures ---
    qint16 timeoutMs = 0;       // of silence; 0 means 10000
    qint16 serialTimeoutMs = 0; // on the serial link only, in place of timeoutMs when not 0
    bool lowerCaseFromWithAllAddresses = false; // "Response from Address " with All Addresses
    bool failureLineOnNewLine = false;          // CR LF before the failure line
    bool failureSetsCancelFlag = true;          // false: the dispatcher goes on after a failure

    // The command for one address, in place of `command` in the standard step (a relay
    // command that carries what the dialog's combos hold, for instance).
    std::function<QByteArray(ReadReportCycle &cycle, const QByteArray &address)> commandFor{};
    // Run by every ReadReportCycle::transact as soon as the send-and-wait has returned, before
    // its reply is looked at (a time stamp before every outcome); not when the link is missing.
    std::function<void(ReadReportCycle &cycle)> afterReceive{};

    // The standard cycle's send and reply checks for one address, replaced by the read's own
    // (several sends, one reply choosing the next). It uses ReadReportCycle::exchange or
    // transact, so the cycle's failure handler still knows the address and the reply at hand.
    std::function<void(ReadReportCycle &cycle, const QByteArray &address)> addressStep{};

    // The single-try form: All Addresses is one pass at "00", the first address that fails
    // ends the read, and nothing but the read's own single reads tests a reply.
    bool singleTry = false;
    // The single read(s) for one address: true with the text of its result line, or false
    // after the line that says why has been appended to the cycle's results.
    std::function<bool(ReadReportCycle &cycle, const QByteArray &address, QByteArray &result)> singleRead{};
};

} // namespace diagnostics
