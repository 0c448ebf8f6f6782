#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>
#include <QLocale>

// The driver board information read: for every selected sign, a line that names the board
// chosen with the dialog's driver-board combos, then the board's six reads as a chain, each
// only when the one before returned true.
namespace diagnostics {

class ReadReportCycle;

// "Read Driver Board Info", the revision written with the user's number settings.
const ReadRow &DriverBoardInfoRow();
// The same read, the revision written with the number rules of `numbers`.
ReadRow DriverBoardInfoRow(const QLocale &numbers);

// CR LF "Response From Address " + address + " (channel " + channel + ", turbo adapter " +
// turbo + ", driver board " + board + "):" CR LF; the combos' texts as they stand.
QByteArray DriverBoardAddressLine(const QByteArray &address, const QByteArray &channel, const QByteArray &turbo,
                                  const QByteArray &board);

// The chain for one address: firmware, revision, status, temperature, brightness levels,
// calibration records. A false from one of the first five ends it and sets gCancelFlag, so
// that no further address is read; the last one's result is not looked at. A Stop (or a
// transport that failed) ends it as well, and the steps left send nothing.
void RunDriverBoardChain(ReadReportCycle &cycle, const QByteArray &address, const QLocale &numbers);

} // namespace diagnostics
