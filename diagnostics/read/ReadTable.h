#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The one order in which Send runs the reads of the read dialog.
namespace diagnostics {

// What stands between reaching a row and running its read.
enum class ReadGate {
    None,
    MemoryDumpQuestion, // Yes/No: the dump may take minutes
    TurboAdapterRelay,  // cboTAChannel, cboTATurbo chosen
    DriverBoardRelay,   // cboDBChannel, cboDBTurbo, cboDBDriver chosen
};

struct ReadTableRow {
    QStringList boxes;   // the row runs when one of them is set (at most one tab each)
    QByteArray heading;  // the read's heading
    const ReadRow &(*read)() = nullptr;
    ReadGate gate = ReadGate::None;
    // Whether a Stop or a port error ends the Send after this row. The Ethernet reads run
    // one after another without that test, each testing the flags before its addresses,
    // and "Done" follows them.
    bool stopTestAfter = true;
};

// The 45 rows, in the order in which they run.
const QList<ReadTableRow> &ReadTable();

// The relay combo boxes a gate needs chosen, in the order they are checked, with the message
// for each one left empty.
struct RelayCombo {
    QString name;
    QString message;
};
QList<RelayCombo> RelayCombos(ReadGate gate);

} // namespace diagnostics
