#pragma once

#include "tallyhub/transport/SignLink.h"
#include "tallyhub/transport/TcpClient.h"

#include <memory>

namespace platform {
class Clock;
}

namespace tallyhub {

// A job's TCP connection to a sign's network adapter as the engine's link.
class TcpipSignLink final : public SignLink {
public:
    static constexpr int WakeUpNuls = 20;
    // How long the sign gets to take the last bytes before the connection closes.
    static constexpr qint64 ClosePauseMs = 5000;

    // Takes a client whose socket was created.
    TcpipSignLink(std::unique_ptr<TcpClient> client, platform::Clock &clock);

    Kind kind() const override { return Kind::Tcpip; }
    bool isOpen() const override { return m_client != nullptr; }
    bool write(QByteArrayView bytes) override;
    bool writeWithMore(QByteArrayView bytes) override;
    bool writeWakeUp() override;
    void afterChunk() override;
    bool hasReturnChannel() const override { return true; }
    Reply readReply(int room) override;
    QByteArray readTimed(int room, int msPerByte) override;
    void setPort(quint16 port) override;
    int lastSocketError() const override;
    void close() override;

private:
    std::unique_ptr<TcpClient> m_client;
    platform::Clock &m_clock;
    int m_closedError = 0;
};

} // namespace tallyhub
