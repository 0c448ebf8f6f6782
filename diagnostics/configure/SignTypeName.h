#pragma once

#include <QByteArray>

namespace diagnostics {

// The readable name of the sign type code a sign reports for itself in its address status.
// The code is compared whole and case-sensitively with the 38 codes a sign may report: "1"
// is "One-line sign", "2" "Two-line sign", every other code carries the name the address
// dialog's list of sign type codes shows for it (the first row with that code, without the
// code in brackets), or "Type <code>" when that list has no row for it. Any other code,
// "Z" (all signs) among them, gives "Unknown sign type (" + code + ")".
QByteArray SignTypeName(const QByteArray &code);

} // namespace diagnostics
