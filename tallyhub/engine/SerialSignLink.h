#pragma once

#include "tallyhub/engine/SerialPacing.h"
#include "tallyhub/transport/SignLink.h"

namespace platform {
class Clock;
}

namespace tallyhub {

class SerialPort;

// A job's serial line (direct, modem or pager service) as the engine's link: the port the
// engine opened, paced after each chunk as the device's TX delay asks.
class SerialSignLink final : public SignLink {
public:
    static constexpr int WakeUpNuls = 20;

    SerialSignLink(SerialPort &port, platform::Clock &clock) : m_port(port), m_clock(clock) {}

    void setTxDelay(const TxDelay &delay) { m_delay = delay; }

    Kind kind() const override { return Kind::Serial; }
    bool isOpen() const override;
    bool write(QByteArrayView bytes) override;
    bool writeWakeUp() override;
    void afterChunk() override;
    bool hasReturnChannel() const override { return true; }
    Reply readReply(int room) override;
    QByteArray readTimed(int room, int msPerByte) override;
    qint64 bytesInTransit() override;
    QString failureText() const override;
    void close() override;

private:
    SerialPort &m_port;
    platform::Clock &m_clock;
    TxDelay m_delay;
};

} // namespace tallyhub
