#pragma once

#include "diagnostics/read/ReadRow.h"

// The reads of the "All Signs" tab made from their decoders: general information, counters
// and the two file lists.
namespace diagnostics {

// "F\"", 37 or 68 characters from "E\""; a reply without "E\"" is unrecognizable, the read goes on.
const ReadRow &GeneralInfoRow();
const ReadRow &CounterSetupRow(); // "F5", 233 characters from "E5"
// "F$", any length from "E$"; columns by the address choice; a reply without "E$" is
// unrecognizable, the read goes on.
const ReadRow &DetailedConfigRow();
// "F8": a reply without "E8" ends the read through the failure handler, as in the standard
// cycle; one with "E8" and EOT that is not made of records is reported as such.
const ReadRow &SnapreelRow();

} // namespace diagnostics
