#include "diagnostics/actions/BroadcastMessage.h"
#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/actions/BroadcastPackets.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/RunTime.h"
#include "platform/RunTimeError.h"
#include "protocol/SignPacket.h"

#include <limits>

namespace diagnostics {

using namespace broadcast;

// The result lines of a routine that walks the addresses.
struct BroadcastMessage::Lines {
    QByteArray canceled;
    QByteArray comPortError;
    std::function<QByteArray(const QByteArray &address, qint16 pass)> sent;
    QByteArray notSent;
};

namespace {

const QString Module = QStringLiteral("frmBroadcastMsg");

} // namespace

ResultsBox &BroadcastMessage::results()
{
    return *m_context.mainResults;
}

// The line, CR LF.
void BroadcastMessage::resultLine(const QByteArray &text)
{
    results().append(text + "\r\n");
}

// The check of the chosen link before a packet; false (with the connection line) when the
// modem line or the network link is not up.
bool BroadcastMessage::linkReady()
{
    return CheckChosenLink(m_context, results());
}

bool BroadcastMessage::serialChosen() const
{
    return m_context.link.optSerial();
}

bool BroadcastMessage::send(QByteArray &packet)
{
    return m_context.link.chosen().send(packet);
}

void BroadcastMessage::closeSerialPort()
{
    platform::SerialControl &port = m_context.link.SaxComm1();
    if (serialChosen() && port.portOpen())
        port.setPortOpen(false);
}

void BroadcastMessage::report(const platform::RunTimeError &error, const QString &routine, const QByteArray &whatFailed)
{
    ErrorReport failed;
    failed.site = {Module, routine};
    failed.whatFailed = whatFailed;
    ReportError(m_context, error, failed, &results());
}

BroadcastMessage::BroadcastMessage(DiagnosticsContext &context)
    : m_context(context), m_timer1(context.clock.createTimer())
{
    m_timer1->setSingleShot(true);
    QObject::connect(m_timer1.get(), &platform::ClockTimer::timeout, m_timer1.get(),
                     [this] { mIntervalElapsed = true; });
}

BroadcastMessage::~BroadcastMessage() = default;

void BroadcastMessage::writeTitle()
{
    results().setText("Broadcast Message\r\n");
}

void BroadcastMessage::writeEndLine()
{
    results().append("\r\nDone\r\n");
}

void BroadcastMessage::SendToAll(const QByteArray &message)
{
    try {
        const QByteArray address = protocol::AllSigns;
        QByteArray packet = MemoryConfigurationPacket(m_context.globals.gSignTypeCode, address);
        send(packet);
        if (m_context.globals.gComPortError) {
            resultLine("Com port error (sending broadcast message to all signs)");
            return;
        }
        if (!linkReady())
            return;
        packet = TextPacket(m_context.globals.gSignTypeCode, address, message);
        const bool sent = send(packet);
        if (serialChosen() && m_context.globals.gComPortError)
            resultLine("Com port error (sending broadcast message to all signs)");
        else
            resultLine(sent ? "Message send to all addresses" : "Error Sending Message to All Addresses");
    } catch (const platform::RunTimeError &error) {
        report(error, QStringLiteral("SendToAll"), "sending broadcast message to all signs");
    }
}

void BroadcastMessage::SendToSelectAdrs(const QByteArray &message)
{
    const Lines lines{"Broadcast to Selected Address canceled",
                      "Com port error (sending broadcast message to selected addresses)",
                      [](const QByteArray &address, qint16) { return "Message sent to address " + address; },
                      "Error Sending Message to Select Addresses"};
    try {
        for (const QByteArray &address : m_context.addressWalk(AddressSelection::Kind::Read)) {
            if (sendPair(address, SelectedAddressText(message, address), lines, 0) == Step::End)
                return;
        }
    } catch (const platform::RunTimeError &error) {
        report(error, QStringLiteral("SendToSelectAdrs"), "sending to selected addresses");
    }
}

void BroadcastMessage::ContinuousTransmit(const QByteArray &message, const QString &packets,
                                          const std::function<QString()> &secondsBetweenPackets)
{
    const Lines lines{"Broadcast Continuous Transmit canceled", "Com port error (sending continuous broadcast message)",
                      [](const QByteArray &address, qint16 pass) {
                          return "Message " + QByteArray::number(pass) + " sent to address " + address;
                      },
                      "Error Sending Continuous Transmit Message"};
    try {
        const qint16 passes = platform::toInteger(platform::Val(packets));
        for (int k = 1; k <= passes; ++k) {
            const qint16 pass = qint16(k);
            for (const QByteArray &address : m_context.addressWalk(AddressSelection::Kind::Read)) {
                if (sendPair(address, ContinuousText(message, pass, address), lines, pass) == Step::End)
                    return;
            }
            pause(secondsBetweenPackets());
            if (endIfCanceled(lines) == Step::End)
                return;
        }
    } catch (const platform::RunTimeError &error) {
        m_timer1->stop();
        report(error, QStringLiteral("ContinuousTransmit"), "sending continuous transmit message");
    }
}

BroadcastMessage::Step BroadcastMessage::endIfCanceled(const Lines &lines)
{
    if (!m_context.globals.gCancelFlag)
        return Step::Next;
    resultLine(lines.canceled);
    closeSerialPort();
    m_context.globals.gCancelFlag = false;
    return Step::End;
}

BroadcastMessage::Step BroadcastMessage::sendPair(const QByteArray &address, const QByteArray &text,
                                                  const Lines &lines, qint16 pass)
{
    platform::pumpPendingEvents();
    if (endIfCanceled(lines) == Step::End)
        return Step::End;

    if (!linkReady())
        return Step::End;
    QByteArray packet = MemoryConfigurationPacket(m_context.globals.gSignTypeCode, address);
    send(packet);
    if (m_context.globals.gComPortError) {
        resultLine(lines.comPortError);
        return Step::End;
    }

    if (!linkReady())
        return Step::End;
    packet = TextPacket(m_context.globals.gSignTypeCode, address, text);
    const bool sent = send(packet);
    if (serialChosen() && m_context.globals.gComPortError) {
        resultLine(lines.comPortError);
        return Step::End;
    }
    resultLine(sent ? lines.sent(address, pass) : lines.notSent);
    return Step::Next;
}

void BroadcastMessage::pause(const QString &secondsText)
{
    mIntervalElapsed = false;
    m_timer1->stop();
    const double ms = platform::roundHalfEven(platform::Val(secondsText) * 1000.0);
    // Written so that nothing but a number in range, however it came about, reaches the cast.
    if (!(ms <= double(std::numeric_limits<qint32>::max())))
        platform::raise(platform::RunTimeError::Overflow);
    if (ms <= 0)
        return;
    m_timer1->start(qint64(ms));
    platform::pumpEventsUntil([this] { return mIntervalElapsed || m_context.globals.gCancelFlag; });
    m_timer1->stop();
}

} // namespace diagnostics
