#include "diagnostics/link/ModemTransport.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/SerialReplyWait.h"
#include "diagnostics/link/TransportFailure.h"

#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Prompter;
using platform::RunTimeError;

ModemTransport::ModemTransport(DiagnosticsContext &context, SignLink &link) : m_context(context), m_link(link) {}

LinkCheck ModemTransport::check()
{
    return m_context.globals.gModemConnected ? LinkCheck::Ready : LinkCheck::ModemNotConnected;
}

LinkReply ModemTransport::SendReceiveWithModem(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator)
{
    try {
        packet = WrapPacket(packet);
        const QByteArray end = terminator.isEmpty() ? QByteArray("\x04") : terminator;
        m_link.SaxComm1().setOpenOption(0);
        m_link.SaxComm1().output(packet);
        return {WaitForSerialReply(m_context, ReplyTimeoutOf(timeoutMs), end), false};
    } catch (const RunTimeError &error) {
        return SendReceiveFailed(m_context, error, QStringLiteral("SendReceiveWithModem"),
                                 {.any = "error occurred while sending with modem.",
                                  .invalidPort = "error occurred while sending with modem - invalid port.",
                                  .replyTooLong = "error occurred while sending with modem - reply too long."});
    }
}

bool ModemTransport::SendWithModem(QByteArray &packet)
{
    try {
        packet = WrapPacket(packet);
        m_link.SaxComm1().output(packet);
        DrainSerialOutput(m_context);
        return true;
    } catch (const RunTimeError &error) {
        return SendFailed(m_context, error, QStringLiteral("SendWithModem"),
                          "Error occurred while sending with modem.");
    }
}

bool ModemTransport::Dial()
{
    Globals &g = m_context.globals;
    platform::SerialControl &port = m_link.SaxComm1();
    try {
        port.setDialOption(0);
        port.setPortName(g.gModemComPort);
        port.setSettings(g.gBaudRate + QLatin1Char(',') + g.gDataFormat);
        // The initialisation text goes to the modem as a command of its own, before the dial
        // command with the prefix and the number; one that is itself the dial command is
        // followed by them, as a single dial text.
        if (g.gInitString.trimmed().startsWith(QStringLiteral("ATD"), Qt::CaseInsensitive)) {
            port.setDialInit(QString());
            port.setDial(g.gInitString + g.gDialPrefix + g.gPhoneNumber);
        } else {
            port.setDialInit(g.gInitString);
            port.setDial(g.gDialPrefix + g.gPhoneNumber);
        }
        port.setOpenOption(0);
        m_link.setModemStatus(SignLink::ModemDialing);
        port.setPortOpen(true);
        if (port.portOpen()) {
            g.gModemConnected = true;
            m_link.setModemStatus(SignLink::ModemConnected);
            return true;
        }
        m_context.prompter.message(QStringLiteral("Modem failed to connect.\r\n") + port.lastError(),
                                   Prompter::Buttons::Ok, Prompter::Icon::Critical, QStringLiteral("Diagnostics"));
        m_link.setModemStatus(SignLink::ModemDisconnected);
        g.gModemConnected = false;
        if (port.portOpen())
            port.setPortOpen(false);
        return false;
    } catch (const RunTimeError &) {
        g.gModemConnected = false;
        try {
            if (port.portOpen())
                port.setPortOpen(false);
        } catch (const RunTimeError &) {
        }
        m_link.setModemStatus(SignLink::ModemDisconnected);
        return false;
    }
}

void ModemTransport::DisconnectModem()
{
    if (m_link.SaxComm1().portOpen())
        m_link.SaxComm1().setPortOpen(false);
    m_link.setModemStatus(SignLink::ModemDisconnected);
    m_context.globals.gModemConnected = false;
}

void ModemTransport::CancelDial()
{
    if (m_link.modemStatus() == SignLink::ModemDialing && m_link.SaxComm1().portOpen())
        m_link.SaxComm1().setPortOpen(false);
}

} // namespace diagnostics
