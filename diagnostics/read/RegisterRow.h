#pragma once

#include "diagnostics/read/ReadRow.h"
#include "diagnostics/read/ReplyCut.h"

#include <QByteArray>

namespace diagnostics {

// The row of a read of one controller register: the request "F" + label, a reply "E" + label,
// `dataLength` data characters, ETX, four checksum characters and EOT, which is the one
// length accepted. `decoder` may be empty for a row that writes its lines in its own step.
ReadRow RegisterRow(const char *heading, const char *label, qsizetype dataLength, ReplyDecoder decoder,
                    const char *routineName, const char *commandName);

// The fields of a register's reply, counted from 1 at the "E" of the first "E" + label;
// error 5 when the reply does not hold it.
ReplyCut RegisterReplyCut(const QByteArray &reply, const char *label);

} // namespace diagnostics
