#include "tallyhub/transport/SerialPort.h"

#include "tallyhub/transport/ClockWait.h"

#include "tallyhub/transport/ReplyLine.h"

#include "platform/RunTimeError.h"
#include "platform/SerialControl.h"

#include <QObject>

#include <algorithm>
#include <limits>

namespace tallyhub {

namespace {

// How often a wait for a write to leave the port looks again: the line does not say when.
constexpr qint64 ioPollMs = 10;
// The longest step of a wait for bytes to have had their time on the line.
constexpr qint64 transitStepMs = 50;

// The modem's result when its call is lost.
constexpr QByteArrayView CarrierLostResult = "NO CARRIER";

int dataBitsOf(int dataBits)
{
    return dataBits >= 4 && dataBits <= 8 ? dataBits : 8;
}

int parityOf(char letter)
{
    switch (letter) {
    case 'E': return SerialPort::EvenParity;
    case 'M': return SerialPort::MarkParity;
    case 'O': return SerialPort::OddParity;
    case 'S': return SerialPort::SpaceParity;
    default: return SerialPort::NoParity;
    }
}

QChar letterOfParity(int parity)
{
    switch (parity) {
    case SerialPort::OddParity: return u'O';
    case SerialPort::EvenParity: return u'E';
    case SerialPort::MarkParity: return u'M';
    case SerialPort::SpaceParity: return u'S';
    default: return u'N';
    }
}

QString stopBitsText(int stopBits)
{
    switch (stopBits) {
    case SerialPort::OneAndHalfStop: return QStringLiteral("1.5");
    case SerialPort::TwoStop: return QStringLiteral("2");
    default: return QStringLiteral("1");
    }
}

} // namespace

SerialPort::SerialPort(platform::Clock &clock) : SerialPort(platform::MakeSystemSerialLine(), clock) {}

SerialPort::SerialPort(std::unique_ptr<platform::SerialLine> line, platform::Clock &clock)
    : m_clock(clock), m_control(std::make_unique<platform::SerialControl>(std::move(line), &clock))
{
}

SerialPort::~SerialPort()
{
    Close();
}

bool SerialPort::isOpen() const
{
    return m_control->portOpen();
}

SerialPort *SerialPort::Open(int portNumber, int baudRate, int dataBits, char parityLetter, bool flow)
{
    Close();
    m_bytesPending = 0;
    m_carrierWaitSecs = DefaultCarrierWaitSecs;
    m_baudRate = baudRate;
    m_dataBits = dataBitsOf(dataBits);
    m_parity = parityOf(parityLetter);
    m_stopBits = m_dataBits != 8 ? TwoStop : OneStop;
    m_ctsFlow = flow;
    m_rtsControl = flow ? RtsHandshake : RtsEnable;
    m_readTimeoutMs = DefaultReadTimeoutMs;
    m_received.clear();
    m_lastError.clear();
    resetCarrierWatch();

    const QString name = QStringLiteral("COM%1").arg(portNumber);
    try {
        m_control->setPortName(name);
        putSettings();
        m_control->setPortOpen(true);
    } catch (const platform::RunTimeError &error) {
        m_lastError = QStringLiteral("%1: %2").arg(name, error.description());
        return nullptr;
    }
    if (!m_control->portOpen()) {
        m_lastError = m_control->lastError();
        return nullptr;
    }
    return this;
}

// Hands the line format and handshake to the control, which applies them to an open line.
void SerialPort::putSettings()
{
    m_control->setSettings(QStringLiteral("%1,%2,%3,%4")
                               .arg(m_baudRate)
                               .arg(letterOfParity(m_parity))
                               .arg(m_dataBits)
                               .arg(stopBitsText(m_stopBits)));
    m_control->setHandshaking(m_ctsFlow ? platform::SerialControl::RtsCts : platform::SerialControl::NoHandshaking);
}

bool SerialPort::applySettings()
{
    if (!isOpen())
        return true;
    try {
        putSettings();
    } catch (const platform::RunTimeError &error) {
        m_lastError = error.description();
        return false;
    }
    return true;
}

bool SerialPort::SetBaud(int baudRate)
{
    m_baudRate = baudRate;
    return applySettings();
}

bool SerialPort::SetDataBits(int dataBits)
{
    m_dataBits = dataBitsOf(dataBits);
    return applySettings();
}

bool SerialPort::SetParity(int parity)
{
    m_parity = parity >= NoParity && parity <= SpaceParity ? parity : NoParity;
    return applySettings();
}

bool SerialPort::SetStopBits(int stopBits)
{
    m_stopBits = stopBits >= OneStop && stopBits <= TwoStop ? stopBits : OneStop;
    return applySettings();
}

bool SerialPort::SetFlow(bool useRtsCts)
{
    m_ctsFlow = useRtsCts;
    m_rtsControl = useRtsCts ? RtsHandshake : RtsEnable;
    return applySettings();
}

void SerialPort::SetReadTimeout(int ms)
{
    m_readTimeoutMs = ms;
}

bool SerialPort::Close()
{
    m_received.clear();
    resetCarrierWatch();
    if (!isOpen())
        return false;
    m_control->setPortOpen(false);
    return true;
}

void SerialPort::watchCarrier(bool on)
{
    m_watchCarrier = on;
    if (on)
        m_carrierLost = false;
    m_carrierTail.clear();
}

void SerialPort::resetCarrierWatch()
{
    m_watchCarrier = false;
    m_carrierLost = false;
    m_carrierTail.clear();
}

QByteArray SerialPort::takeInput()
{
    QByteArray bytes = m_control->input();
    if (m_watchCarrier && !bytes.isEmpty()) {
        m_carrierTail += bytes;
        if (m_carrierTail.contains(CarrierLostResult))
            m_carrierLost = true;
        m_carrierTail = m_carrierTail.right(CarrierLostResult.size() - 1);
    }
    return bytes;
}

bool SerialPort::Write(QByteArrayView bytes)
{
    WaitForIo();
    if (!isOpen()) {
        if (m_lastError.isEmpty())
            m_lastError = m_control->lastError();
        return false;
    }
    m_received.clear();
    // What the line received and nobody read is dropped, but a watched call looks at it first.
    if (m_watchCarrier)
        takeInput();
    m_control->setOpenOption(0);
    if (m_watchCarrier && m_carrierLost) {
        m_lastError = QString::fromLatin1(NoCarrier);
        return false;
    }
    m_bytesPending = 0;
    m_writeTimeMs = m_clock.elapsedMs();
    try {
        m_control->output(bytes.toByteArray());
    } catch (const platform::RunTimeError &error) {
        m_lastError = m_control->lastError().isEmpty() ? error.description() : m_control->lastError();
        return false;
    }
    m_bytesPending = int(std::min<qsizetype>(bytes.size(), std::numeric_limits<int>::max()));
    return true;
}

int SerialPort::bitsPerByte() const
{
    return m_dataBits + (m_parity != NoParity ? 1 : 0) + (m_stopBits == TwoStop ? 2 : 1) + 1;
}

qint64 SerialPort::lineTimeMs(qint64 bytes) const
{
    if (bytes <= 0)
        return 0;
    const qint64 baud = std::max(m_baudRate, 1);
    return std::max<qint64>((bytes * bitsPerByte() * 1000 + baud - 1) / baud, 1);
}

int SerialPort::BytesInTransit()
{
    if (!isOpen() || m_bytesPending <= 0)
        return 0;
    if (m_baudRate <= 0) {
        m_bytesPending = 0;
        return 0;
    }
    // elapsed / (bits * 1000 / baud), taken whole, in integers: a floating quotient that
    // should be whole can come out just below it.
    const qint64 elapsed = std::max<qint64>(m_clock.elapsedMs() - m_writeTimeMs, 0);
    const qint64 sent = elapsed * m_baudRate / (qint64(bitsPerByte()) * 1000) + 1;
    if (sent < m_bytesPending)
        return m_bytesPending - int(sent);
    m_bytesPending = 0;
    return 0;
}

bool SerialPort::ioComplete() const
{
    return !isOpen() || m_control->outputCount() == 0;
}

bool SerialPort::IsIdle()
{
    return BytesInTransit() == 0 && ioComplete();
}

void SerialPort::WaitForIo()
{
    while (isOpen()) {
        if (const int inTransit = BytesInTransit(); inTransit > 0) {
            // In short steps: a timer of seconds may fire late by a part of them.
            platform::pumpEventsFor(m_clock, std::min(lineTimeMs(inTransit), transitStepMs));
            continue;
        }
        if (ioComplete())
            return;
        platform::pumpEventsFor(m_clock, ioPollMs);
    }
}

SerialPort::ByteRead SerialPort::readByte(char &byte)
{
    auto take = [&] {
        if (m_received.isEmpty())
            return false;
        byte = m_received.front();
        m_received.remove(0, 1);
        return true;
    };
    if (take())
        return ByteRead::Got;
    if (!isOpen())
        return ByteRead::Failed;
    m_received = takeInput();
    if (take())
        return ByteRead::Got;

    if (m_readTimeoutMs > 0) {
        // Bytes arriving and the line being lost are events, so the wait looks again at each.
        waitWithEvents(m_clock, m_readTimeoutMs, [this] {
            if (isOpen())
                m_received += takeInput();
            return !m_received.isEmpty() || !isOpen();
        });
    } else {
        platform::pumpPendingEvents();
    }
    if (!isOpen())
        return ByteRead::Failed;
    if (m_received.isEmpty())
        m_received = takeInput();
    return take() ? ByteRead::Got : ByteRead::TimedOut;
}

int SerialPort::ReadLine(QByteArray &buffer, int room, char endByte)
{
    WaitForIo();
    ReplyLine line(room, endByte);
    while (!line.complete()) {
        char byte = 0;
        switch (readByte(byte)) {
        case ByteRead::Got: line.take(byte); break;
        case ByteRead::TimedOut: buffer = line.bytes(); return 0;
        case ByteRead::Failed: buffer = line.bytes(); return -1;
        }
    }
    buffer = line.bytes();
    return int(buffer.size());
}

int SerialPort::ReadTimed(QByteArray &buffer, int room, int ms)
{
    WaitForIo();
    const int saved = m_readTimeoutMs;
    m_readTimeoutMs = ms;
    ReplyLine line(room, std::nullopt);
    int result = 0;
    while (!line.complete()) {
        char byte = 0;
        const ByteRead read = readByte(byte);
        if (read == ByteRead::Got) {
            line.take(byte);
            continue;
        }
        if (read == ByteRead::Failed)
            result = -1;
        break;
    }
    m_readTimeoutMs = saved;
    buffer = line.bytes();
    return result < 0 ? result : int(buffer.size());
}

} // namespace tallyhub
