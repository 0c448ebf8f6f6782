#pragma once

#include <QByteArray>

// The counter information read: the set-up of the sign's five counters.
namespace diagnostics {

inline constexpr char kCounterLabel[] = "5";
inline constexpr char kCounterCommand[] = "F5";
inline constexpr char kCounterPrefix[] = "E5";
inline constexpr char kCounterHeading[] = "Read Counter Setup";
inline constexpr char kCounterCommandName[] = "Counter Setup";
inline constexpr char kCounterRoutineName[] = "CounterSetup";
// From the first "E5" to the end: the prefix, five records of 45 characters, ETX,
// four checksum characters and EOT.
inline constexpr qsizetype kCounterReplyLength = 233;
inline constexpr qsizetype kCounterRecordLength = 45;
inline constexpr int kCounterCount = 5;

// The two-digit hexadecimal control flags -> the texts of their bits, joined.
QByteArray DecodeCounterControl(const QByteArray &field);

// The target field -> five lines, target file 5 down to 1. The first character enables
// target file 1 ("1"); the second is a hexadecimal digit whose bits 8, 4, 2 and 1 enable
// target files 2 to 5 (the counter files write "A" to "F" for combinations).
QByteArray DecodeTargetFiles(const QByteArray &field);

// The five records that follow "E5" (the text from the first character after it) -> the
// lines of every counter, each counter closed by an empty line.
QByteArray FormatCounterSetup(const QByteArray &records);

// The lines shown for an accepted reply. Raises error 5 when "E5" is missing.
QByteArray DecodeCounterSetup(const QByteArray &reply);

} // namespace diagnostics
