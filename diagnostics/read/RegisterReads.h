#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The small controller registers of the family tabs: sign size, test mode and unit type, the
// serial address and serial data registers, and the serial number.
namespace diagnostics {

const ReadRow &UnitSizeRegisterRow();      // "FU1", 17 characters from "EU1"
const ReadRow &RunModeRegisterRow();       // "FU2", 11 characters from "EU2"
const ReadRow &UnitTypeRow();              // "FUA", 10 characters from "EUA"
const ReadRow &SerialAddressRegisterRow(); // "FU3", 11 characters from "EU3"
// "FU4", 11 characters from "EU4"; its failure leaves gCancelFlag alone, so Send goes on.
const ReadRow &SerialDataRegisterRow();
const ReadRow &SerialNumberRow(); // "FA", 28 characters from "EA"

// The line each read writes for an accepted reply, with CR LF. Fields count from the reply's
// first prefix; a reply without it raises error 5.

// "Sign Size = " columns " Columns by " rows " Rows": two signed 16-bit hexadecimal fields,
// each written with the blank of a number that is not negative ("FFFF" shows -1).
QByteArray DecodeSignSizeReply(const QByteArray &reply);
// "Test Mode is " and the mode of the two hexadecimal characters after "EU2".
QByteArray DecodeTestModeReply(const QByteArray &reply);
// "Unit Type: " and the type of the character after "EUA" (nothing for an unknown one).
QByteArray DecodeUnitTypeReply(const QByteArray &reply);
// "Address register is set to " and the two characters after "EU3", as they came.
QByteArray DecodeSerialAddressRegisterReply(const QByteArray &reply);
// "Serial Data Register is set to " and the setting the code after "EU4" names, if any.
QByteArray DecodeSerialDataReply(const QByteArray &reply);
// "Serial Number: " and the 20 characters after "EA", byte for byte, blanks included.
QByteArray DecodeSerialNumberReply(const QByteArray &reply);

} // namespace diagnostics
