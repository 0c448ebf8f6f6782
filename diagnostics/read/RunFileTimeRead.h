#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The run time table of the sign's files: from when to when each file runs.
namespace diagnostics {

// "F:0"; any reply with "E:" and an EOT is taken, 8 characters from "E:" being the empty table.
const ReadRow &RunFileTimeRow();

// "Run File Times: NONE" for the empty table, else "Run File Times: " and the table's lines
// (which begin on a line of their own), then CR LF. A reply without "E:" raises error 5.
QByteArray DecodeRunFileTimeReply(const QByteArray &reply);

} // namespace diagnostics
