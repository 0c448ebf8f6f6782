#include "diagnostics/link/FunctionsPacket.h"

#include "protocol/ControlBytes.h"

namespace diagnostics {

QByteArray BuildPacketHeader(const QByteArray &typeCode, const QByteArray &address)
{
    return QByteArray(5, protocol::NUL) + protocol::SOH + typeCode + address + protocol::STX;
}

} // namespace diagnostics
