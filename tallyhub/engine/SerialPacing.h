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

// The pacing after each chunk written to a serial port: events run until the write has left
// the port; with the TX delay on, until the bytes' estimated time on the line has passed too,
// and then for TX delay seconds less one whole seconds (1, the default, adds nothing).
void WaitAfterSerialChunk(SerialPort &port, platform::Clock &clock, const TxDelay &delay);

// The estimated time on the line of bytes at the port's settings (start bit, data bits,
// parity bit, stop bits), rounded up to whole milliseconds; at least 1 for any bytes.
qint64 lineTimeMs(const SerialPort &port, qint64 bytes);

} // namespace tallyhub
