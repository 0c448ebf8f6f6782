#pragma once

#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The DIP switch and memory size read of the 7100/7300/8100/Elderline tab: the three switch
// banks of a controller explained in the words of its family, and its RAM size.
namespace diagnostics {

inline constexpr char kDipFamily4410[] = "4410";
inline constexpr char kDipFamily4402[] = "4402";

// Per address the general information request, which names the family, then "FU6":
// 21 characters from "EU6".
const ReadRow &DipMemorySizeRow();

// The family a general information reply names anywhere in it: "4410" when it holds
// "44100007" (whatever else it holds), else "4402" when it holds "44020007", else empty.
ControllerFamilyKey DipFamilyOf(const QByteArray &generalInfoReply);

// The eight DIP characters (four hexadecimal pairs, S1-3 in the top bit of the first) as
// thirteen groups of position and value lines, then the picture lines "S1 XX", "S2 ", "S3 ".
// Every line ends with CR LF. A family other than "4410" and "4402" is undetermined: its
// family-specific value lines are left out.
QByteArray DecodeDipSwitches(const QByteArray &bits, const ControllerFamilyKey &family);

// An accepted "EU6" reply: the switches, an empty line and "Total RAM size is <n> KB".
// Raises error 5 when the reply does not hold "EU6".
QByteArray DecodeDipSwitchReply(const QByteArray &reply, const ControllerFamilyKey &family);

} // namespace diagnostics
