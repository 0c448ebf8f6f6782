#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"

#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Prompter;
using platform::RunTimeError;

namespace {

constexpr qint16 DefaultTimeoutMs = 10000;

qint64 intervalOf(qint16 timeoutMs)
{
    return timeoutMs == 0 ? DefaultTimeoutMs : timeoutMs;
}

void restart(platform::ClockTimer &timer, qint64 interval)
{
    timer.stop();
    timer.start(interval);
}

// Opens the serial port with the line settings of the shared state; false (after the box
// and with gComPortError set) when it does not open.
bool openSerialPort(SignLink &link)
{
    platform::SerialControl &port = link.SaxComm1();
    port.setPortName(gSerialComPort);
    port.setSettings(gBaudRate + QLatin1Char(',') + gDataFormat);
    port.setOpenOption(0);
    port.setPortOpen(true);
    if (port.portOpen())
        return true;
    services().prompter->message(QStringLiteral("Could not open the port.\r\n") + port.lastError(),
                                 Prompter::Buttons::Ok, Prompter::Icon::Critical, QStringLiteral("Diagnostics"));
    gComPortError = true;
    return false;
}

void closeSerialPort(SignLink &link)
{
    if (link.SaxComm1().portOpen())
        link.SaxComm1().setPortOpen(false);
}

// Collects what the serial control receives until the terminator stands anywhere in it,
// the time-out passes without anything new, or Cancel. Timer1 is left running.
QByteArray waitForSerialReply(SignLink &link, qint16 timeoutMs, const QByteArray &terminator)
{
    bool found = false;
    gReplyTimedOut = false;
    restart(link.Timer1(), intervalOf(timeoutMs));
    QByteArray collected;
    qsizetype lastLength = 0;
    for (;;) {
        platform::pumpPendingEvents();
        collected += link.SaxComm1().input();
        if (collected.size() != lastLength) {
            lastLength = collected.size();
            restart(link.Timer1(), intervalOf(timeoutMs));
        }
        if (!collected.isEmpty() && collected.contains(terminator))
            found = true;
        if (found || gReplyTimedOut || gCancelFlag)
            return collected;
        platform::waitForEvents();
    }
}

void drainOutput(SignLink &link)
{
    while (link.SaxComm1().outputCount() != 0)
        platform::pumpEventsFor(link.clock(), 100);
}

LinkReply failedWith(const RunTimeError &error, const QString &routine, const char *text, const char *invalidPortText)
{
    ShowErrorBox(error, {QStringLiteral("Functions"), routine});
    gCancelFlag = true;
    if (invalidPortText && error.number() == RunTimeError::InvalidPortNumber)
        return {invalidPortText, true};
    return {text, true};
}

bool sendFailed(const RunTimeError &error, const QString &routine, const QByteArray &line)
{
    ShowErrorBox(error, {QStringLiteral("Functions"), routine});
    if (ResultsBox *box = services().mainResults)
        box->append("\r\n" + line);
    return false;
}

} // namespace

QByteArray WrapPacket(const QByteArray &packet)
{
    return ":FF010064" + packet + "\r\n";
}

LinkReply SendReceiveSerially(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator)
{
    SignLink &link = *signLink();
    try {
        packet = WrapPacket(packet);
        const QByteArray end = terminator.isEmpty() ? QByteArray("\x04") : terminator;
        if (!openSerialPort(link))
            return {};
        link.SaxComm1().output(packet);
        LinkReply reply{waitForSerialReply(link, timeoutMs, end), false};
        link.SaxComm1().setPortOpen(false);
        return reply;
    } catch (const RunTimeError &error) {
        try {
            closeSerialPort(link);
        } catch (const RunTimeError &) {
        }
        return failedWith(error, QStringLiteral("SendReceiveSerially"), "error occurred while sending serially command.",
                          "error occurred while sending serially command - invalid port.");
    }
}

LinkReply SendReceiveWithModem(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator)
{
    SignLink &link = *signLink();
    try {
        packet = WrapPacket(packet);
        const QByteArray end = terminator.isEmpty() ? QByteArray("\x04") : terminator;
        link.SaxComm1().setOpenOption(0);
        link.SaxComm1().output(packet);
        return {waitForSerialReply(link, timeoutMs, end), false};
    } catch (const RunTimeError &error) {
        return failedWith(error, QStringLiteral("SendReceiveWithModem"), "error occurred while sending with modem.",
                          "error occurred while sending with modem - invalid port.");
    }
}

LinkReply SendReceiveWithTCPIP(QByteArray &packet, qint16 timeoutMs)
{
    SignLink &link = *signLink();
    try {
        packet = WrapPacket(packet);
        link.MakeTcpipConnection();
        platform::pumpPendingEvents();
        link.Winsock1().SendData(packet);
        // Nothing runs between the send and these resets, so no piece of the reply is lost:
        // pieces that arrived meanwhile are still waiting for the next pass of events.
        link.Timer1().stop();
        gReplyTimedOut = false;
        gTcpReplyComplete = false;
        link.Timer1().start(intervalOf(timeoutMs));
        gTcpReply.clear();
        qsizetype lastLength = 0;
        while (!gTcpReplyComplete && !gReplyTimedOut && !gCancelFlag) {
            platform::waitForEvents();
            if (gTcpReply.size() != lastLength) {
                lastLength = gTcpReply.size();
                restart(link.Timer1(), intervalOf(timeoutMs));
            }
        }
        return {gTcpReply, false};
    } catch (const RunTimeError &error) {
        return failedWith(error, QStringLiteral("SendReceiveWithTCPIP"), "error occurred while sending with TCPIP.", nullptr);
    }
}

bool SendSerially(QByteArray &packet)
{
    SignLink &link = *signLink();
    try {
        packet = WrapPacket(packet);
        if (!link.SaxComm1().portOpen() && !openSerialPort(link))
            return false;
        link.SaxComm1().output(packet);
        drainOutput(link);
        // The sign takes its time over a packet before the line may be closed.
        platform::pumpEventsFor(link.clock(), 2000);
        link.SaxComm1().setPortOpen(false);
        return true;
    } catch (const RunTimeError &error) {
        try {
            closeSerialPort(link);
        } catch (const RunTimeError &) {
        }
        return sendFailed(error, QStringLiteral("SendSerially"), "Error occurred while sending serially.");
    }
}

bool SendWithModem(QByteArray &packet)
{
    SignLink &link = *signLink();
    try {
        packet = WrapPacket(packet);
        link.SaxComm1().output(packet);
        drainOutput(link);
        return true;
    } catch (const RunTimeError &error) {
        return sendFailed(error, QStringLiteral("SendWithModem"), "Error occurred while sending with modem.");
    }
}

bool SendWithTCPIP(QByteArray &packet)
{
    SignLink &link = *signLink();
    try {
        packet = WrapPacket(packet);
        link.MakeTcpipConnection();
        link.Winsock1().SendData(packet);
        platform::pumpPendingEvents();
        return true;
    } catch (const RunTimeError &error) {
        return sendFailed(error, QStringLiteral("SendWithTCPIP"), "Error occurred while sending with TCPIP.");
    }
}

void Delay(double seconds)
{
    platform::pumpEventsFor(signLink()->clock(), qint64(seconds * 1000.0));
}

} // namespace diagnostics
