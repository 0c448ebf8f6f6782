#pragma once

#include "diagnostics/read/ReadRow.h"

// The reads of the "All Signs" tab made from their decoders: general information, counters
// and the two file lists.
namespace diagnostics {

const ReadRow &GeneralInfoRow();    // "F\"", 37 or 68 characters from "E\""
const ReadRow &CounterSetupRow();   // "F5", 233 characters from "E5"
const ReadRow &DetailedConfigRow(); // "F$", any length from "E$"; columns by the address choice
const ReadRow &SnapreelRow();       // "F8", a reply not made of records is reported as such

} // namespace diagnostics
