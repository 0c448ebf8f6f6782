#include "diagnostics/link/FunctionsTransport.h"

#include "platform/Clock.h"

namespace diagnostics {

QByteArray WrapPacket(const QByteArray &packet)
{
    return ":FF010064" + packet + "\r\n";
}

void Delay(platform::Clock &clock, double seconds)
{
    platform::pumpEventsFor(clock, qint64(seconds * 1000.0));
}

} // namespace diagnostics
