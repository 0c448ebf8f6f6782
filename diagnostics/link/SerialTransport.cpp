#include "diagnostics/link/SerialTransport.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/SerialReplyWait.h"
#include "diagnostics/link/TransportFailure.h"

#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Prompter;
using platform::RunTimeError;

SerialTransport::SerialTransport(DiagnosticsContext &context, SignLink &link) : m_context(context), m_link(link) {}

// Opens the serial port with the line settings of the shared state; false (after the box
// and with gComPortError set) when it does not open.
bool SerialTransport::openPort()
{
    const Globals &g = m_context.globals;
    platform::SerialControl &port = m_link.SaxComm1();
    port.setPortName(g.gSerialComPort);
    port.setSettings(g.gBaudRate + QLatin1Char(',') + g.gDataFormat);
    port.setOpenOption(0);
    port.setPortOpen(true);
    if (port.portOpen())
        return true;
    m_context.prompter.message(QStringLiteral("Could not open the port.\r\n") + port.lastError(), Prompter::Buttons::Ok,
                               Prompter::Icon::Critical, QStringLiteral("Diagnostics"));
    m_context.globals.gComPortError = true;
    return false;
}

void SerialTransport::closePortQuietly()
{
    try {
        if (m_link.SaxComm1().portOpen())
            m_link.SaxComm1().setPortOpen(false);
    } catch (const RunTimeError &) {
    }
}

LinkReply SerialTransport::SendReceiveSerially(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator)
{
    try {
        packet = WrapPacket(packet);
        const QByteArray end = terminator.isEmpty() ? QByteArray("\x04") : terminator;
        if (!openPort())
            return {};
        m_link.SaxComm1().output(packet);
        LinkReply reply{WaitForSerialReply(m_context, ReplyTimeoutOf(timeoutMs), end), false};
        m_link.SaxComm1().setPortOpen(false);
        return reply;
    } catch (const RunTimeError &error) {
        closePortQuietly();
        return SendReceiveFailed(m_context, error, QStringLiteral("SendReceiveSerially"),
                                 {.any = "error occurred while sending serially command.",
                                  .invalidPort = "error occurred while sending serially command - invalid port.",
                                  .replyTooLong = "error occurred while sending serially command - reply too long."});
    }
}

bool SerialTransport::SendSerially(QByteArray &packet)
{
    try {
        packet = WrapPacket(packet);
        if (!m_link.SaxComm1().portOpen() && !openPort())
            return false;
        m_link.SaxComm1().output(packet);
        DrainSerialOutput(m_context);
        // The sign takes its time over a packet before the line may be closed.
        platform::pumpEventsFor(m_context.clock, 2000);
        m_link.SaxComm1().setPortOpen(false);
        return true;
    } catch (const RunTimeError &error) {
        closePortQuietly();
        return SendFailed(m_context, error, QStringLiteral("SendSerially"), "Error occurred while sending serially.");
    }
}

} // namespace diagnostics
