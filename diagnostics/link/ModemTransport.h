#pragma once

#include "diagnostics/link/Transport.h"

namespace diagnostics {

class DiagnosticsContext;
class SignLink;

// The dialled modem: the port stays open from the dial to the hang-up, and every exchange
// goes over the line as it stands. Nothing goes out while gModemConnected is false.
class ModemTransport final : public Transport {
public:
    ModemTransport(DiagnosticsContext &context, SignLink &link);

    LinkReply SendReceiveWithModem(QByteArray &packet, qint16 timeoutMs = 0, const QByteArray &terminator = {});
    bool SendWithModem(QByteArray &packet);

    // What "Connect to Modem" does once the modem, its line settings and the number are
    // known: opens gModemComPort, which sends the initialisation text as a command of its
    // own and then dials the prefix and the number. The status reads "Dialing..." meanwhile,
    // then "Modem Connected"; a failure shows its box and leaves the modem disconnected.
    // True when the line is up.
    bool Dial();
    // Closes the line and shows "Modem Disconnected".
    void DisconnectModem();
    // Cancel while dialling: the port is closed, which ends the dial.
    void CancelDial();

    LinkCheck check() override;
    LinkReply sendReceive(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator) override
    {
        return SendReceiveWithModem(packet, timeoutMs, terminator);
    }
    bool send(QByteArray &packet) override { return SendWithModem(packet); }

private:
    DiagnosticsContext &m_context;
    SignLink &m_link;
};

} // namespace diagnostics
