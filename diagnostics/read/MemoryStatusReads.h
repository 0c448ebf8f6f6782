#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The memory and serial status reads of the "All Signs" tab: memory pool, serial error
// status, memory dump and the sign's serial address.
namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

const ReadRow &ReadMemoryRow();        // "F#", 17 characters from "E#"
const ReadRow &SerialErrorStatusRow(); // "F*", 9 characters from "E*"
const ReadRow &MemoryDumpRow();        // "F%", every reply shown (the dispatcher asks first)
const ReadRow &SerialAddressRow();     // "F7", single-try

// "TOTAL memory is <n> bytes" and "FREE memory is <n> bytes": the four hexadecimal
// characters after "E#" and the four after the separator, each unsigned (0 to 65535).
QByteArray DecodeMemoryPoolReply(const QByteArray &reply);

// The status character after "E*" decoded into its error lines, then CR LF.
QByteArray DecodeSerialErrorStatusReply(const QByteArray &reply);

// The reply as received, then the heading of its copy and the copy with every unprintable
// byte shown as its bracketed code.
QByteArray DecodeMemoryDumpReply(const QByteArray &reply);

// The single read of the serial address: true with the two characters after the first
// "E7" (fewer when the reply ends sooner); false after the line that says why.
bool ReadSerialAddress(DiagnosticsContext &context, const QByteArray &address, QByteArray &serialAddress,
                       ResultsBox &results);

} // namespace diagnostics
