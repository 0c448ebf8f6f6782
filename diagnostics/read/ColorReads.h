#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The colour correction registers: the mode, the table in use and the custom table.
namespace diagnostics {

const ReadRow &ColorCorrectionRow(); // "FC", 9 characters from "EC"
const ReadRow &ColorTableRow();      // "FC3", 10 characters from "EC3"
// "FCX", 9 characters from "ECX" (no custom table stored) or 98 (the nine values).
const ReadRow &CustomColorTableRow();

// "Color Correction: " and the mode of the character after "EC", CR LF; error 5 without "EC".
QByteArray DecodeColorCorrectionReply(const QByteArray &reply);
// "Color Table: " and the table of the character after "EC3", CR LF; error 5 without "EC3".
QByteArray DecodeColorTableReply(const QByteArray &reply);
// "No Custom Color Table" for 9 characters from "ECX"; else "Custom Color Table: ", the nine
// value lines made of everything after "ECX", and an empty line. Error 5 without "ECX", or
// when fewer than eight commas separate the values.
QByteArray DecodeCustomColorTableReply(const QByteArray &reply);

} // namespace diagnostics
