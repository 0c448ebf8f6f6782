#pragma once

#include <QtGlobal>

namespace platform {
class Clock;
}

namespace tallyhub {

class SerialPort;

// The serial TX delay: the registry's "EnableTxDelay" together with the device's "UseTxDelay",
// and "TxDelaySecs".
struct TxDelay {
    bool enabled = false;
    int seconds = 1;
};

// The pacing after each chunk written to a serial port: events run until the write is
// complete on the line (its bytes have had their time on it); with the TX delay on, then for
// TX delay seconds less one whole seconds (1, the default, adds nothing).
void WaitAfterSerialChunk(SerialPort &port, platform::Clock &clock, const TxDelay &delay);

} // namespace tallyhub
