#pragma once

#include <QByteArray>

namespace diagnostics {

class DiagnosticsContext;

// What a command does when the technician agrees to add a sign's address to the selected
// list: the address and "," go to the end of the list text, gNumberOfAdrs counts it, and
// AdrsList and NumberOfAdrs are stored. An address already in the list is added again; the
// choice of All Addresses or Selected Addresses is left as it is.
//
// A count that cannot grow (32767 already) raises error 6 (overflow) before the list, the
// count or the store is touched.
void AppendToAddressList(DiagnosticsContext &context, const QByteArray &address);

} // namespace diagnostics
