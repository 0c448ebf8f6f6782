#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The clock reads of the "All Signs" tab: date, time of day, time format and dim times.
namespace diagnostics {

const ReadRow &SendDateRow();       // "F;", 14 characters from "E;"
const ReadRow &SendTimeRow();       // "F ", 12 characters from "E "
const ReadRow &ReadTimeFormatRow(); // "F'", 9 characters from "E'"
const ReadRow &DimTimeRow();        // "F/", 12 characters from "E/"; lower-case "from" with All Addresses

QByteArray DecodeDateReply(const QByteArray &reply);       // "Date is MM/DD/YY" CR LF
QByteArray DecodeTimeReply(const QByteArray &reply);       // "Time is 1:05 PM" CR LF
QByteArray DecodeTimeFormatReply(const QByteArray &reply); // "Time Format is <text>" CR LF
QByteArray DecodeDimTimesReply(const QByteArray &reply);   // the dim-on and dim-off line

} // namespace diagnostics
