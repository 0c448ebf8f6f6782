#include "tallyhub/engine/SerialPacing.h"

#include "tallyhub/transport/SerialPort.h"

#include "platform/Clock.h"

namespace tallyhub {

void WaitAfterSerialChunk(SerialPort &port, platform::Clock &clock, const TxDelay &delay)
{
    port.WaitForIo();
    if (delay.enabled && delay.seconds > 1 && port.isOpen())
        platform::pumpEventsFor(clock, qint64(delay.seconds - 1) * 1000);
}

} // namespace tallyhub
