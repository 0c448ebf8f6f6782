#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// How the reads of a driver board reach it: the board chosen with the dialog's driver-board
// combos, selected at its turbo adapter right before every relayed read.
namespace diagnostics {

class ReadReportCycle;

// The driver-board combos.
inline const QString kDriverChannelCombo = QStringLiteral("cboDBChannel");
inline const QString kDriverTurboCombo = QStringLiteral("cboDBTurbo");
inline const QString kDriverBoardCombo = QStringLiteral("cboDBDriver");

// "EU7G" + turbo field + channel + "EM" + board: the turbo adapter selects the board on that channel.
QByteArray DriverBoardSelectCommand(const QByteArray &turbo, const QByteArray &channel, const QByteArray &board);
// "EU7F" + turbo field + channel + the board's own command, for the board selected last.
QByteArray DriverBoardCommand(const QByteArray &turbo, const QByteArray &channel, const QByteArray &inner);

// What a read of the board writes where a request brings nothing usable. The no-response
// texts follow "No response for "; the unrecognized ones lead the printable reply.
struct DriverBoardTexts {
    QByteArray selectNoResponse;
    QByteArray selectUnrecognized;
    QByteArray noResponse;
    QByteArray unrecognized;
};

// One request to the chosen board: its command, the answer it accepts and the lines made of it.
struct DriverBoardRequest {
    QByteArray inner;                                          // "Fv", "Fb03", "YCR"
    ReplyShape answer;                                         // a relayed answer
    std::function<QByteArray(const QByteArray &reply)> decode; // an accepted answer, whole
    DriverBoardTexts texts;
};

// The select step, then the relayed read, for `address`; `turbo` is the turbo field the read
// worked out when it began, the channel and the board are taken from their combos as each
// packet is made. True: the read may go on, whatever was reported; false: it ends (no link,
// or, at the select step, a port error or an answer that holds "error", as a transport's
// failure text does). An answer without its prefix raises error 5. Once gCancelFlag is set
// (Stop, or a transport that failed), nothing more is sent and silence is not reported: the
// board has not failed, the run is ending.
bool RunDriverBoardRequest(ReadReportCycle &cycle, const QByteArray &address, const QByteArray &turbo,
                           const DriverBoardRequest &request);

// Where a read of the board reports a failure inside it: its routine, its failure line and
// the lead of the reply it dumps.
struct DriverBoardFailure {
    QString routine;
    QByteArray line;
    QByteArray dumpLead;
};

// One read of the board: the turbo field taken from its combo once, as the read begins,
// then its requests in turn, the first that ends the read making it false. A run-time
// failure inside it shows the read's box, writes its failure line and the current address's
// last reply, and makes it false. gCancelFlag is left to the caller.
bool RunDriverBoardRead(ReadReportCycle &cycle, const QByteArray &address, const DriverBoardFailure &failure,
                        const QList<DriverBoardRequest> &requests);

} // namespace diagnostics
