#include "tallyhub/engine/SerialPacing.h"

#include "tallyhub/transport/SerialPort.h"

#include "platform/Clock.h"

#include <algorithm>

namespace tallyhub {

qint64 lineTimeMs(const SerialPort &port, qint64 bytes)
{
    if (bytes <= 0)
        return 0;
    const qint64 bits = port.bitsPerByte();
    const qint64 baud = std::max(port.baudRate(), 1);
    return std::max<qint64>((bytes * bits * 1000 + baud - 1) / baud, 1);
}

void WaitAfterSerialChunk(SerialPort &port, platform::Clock &clock, const TxDelay &delay)
{
    port.WaitForIo();
    if (!delay.enabled)
        return;
    while (port.isOpen() && !port.IsIdle()) {
        const int inTransit = port.BytesInTransit();
        if (inTransit > 0)
            platform::pumpEventsFor(clock, lineTimeMs(port, inTransit));
        else
            port.WaitForIo();
    }
    if (delay.seconds > 1)
        platform::pumpEventsFor(clock, qint64(delay.seconds - 1) * 1000);
}

} // namespace tallyhub
