#pragma once

#include <QByteArray>

namespace diagnostics {

// Opens every packet Diagnostics sends: five NUL, SOH, the sign type code (gSignTypeCode),
// the address, STX. Nothing is validated: the address and type code go in as they are.
QByteArray BuildPacketHeader(const QByteArray &typeCode, const QByteArray &address);

} // namespace diagnostics
