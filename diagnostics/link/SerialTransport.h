#pragma once

#include "diagnostics/link/Transport.h"

namespace diagnostics {

class DiagnosticsContext;
class SignLink;

// The direct serial (or wireless) line: the port is opened for each exchange with the line
// settings of gSerialComPort, gBaudRate and gDataFormat, and closed after it. A port that
// does not open shows its box and sets gComPortError.
class SerialTransport final : public Transport {
public:
    SerialTransport(DiagnosticsContext &context, SignLink &link);

    LinkReply SendReceiveSerially(QByteArray &packet, qint16 timeoutMs = 0, const QByteArray &terminator = {});
    bool SendSerially(QByteArray &packet);

    LinkCheck check() override { return LinkCheck::Ready; }
    LinkReply sendReceive(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator) override
    {
        return SendReceiveSerially(packet, timeoutMs, terminator);
    }
    bool send(QByteArray &packet) override { return SendSerially(packet); }

private:
    bool openPort();
    void closePortQuietly();

    DiagnosticsContext &m_context;
    SignLink &m_link;
};

} // namespace diagnostics
