#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/Globals.h"

#include "protocol/ControlBytes.h"

namespace diagnostics {

QByteArray BuildPacketHeader(const QByteArray &address)
{
    return QByteArray(5, protocol::NUL) + protocol::SOH + gSignTypeCode + address + protocol::STX;
}

} // namespace diagnostics
