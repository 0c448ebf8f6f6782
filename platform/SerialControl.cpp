#include "platform/SerialControl.h"

#include "platform/Cp1252.h"
#include "platform/RunTimeError.h"

namespace platform {

namespace {

constexpr qint64 escapeGuardMs = 1000;
constexpr qint64 escapeAnswerMs = 2000;
constexpr qint64 hangUpAnswerMs = 3000;

constexpr int invalidPropertyValue = 380;
constexpr int portAlreadyOpen = 8005;
constexpr int deviceNotOpen = 8012;
constexpr int couldNotSetCommState = 8015;

[[noreturn]] void raiseInvalidValue(const QString &reason)
{
    throw RunTimeError(invalidPropertyValue, QStringLiteral("Invalid property value. ") + reason);
}

QSerialPort::FlowControl flowControlOf(int handshaking)
{
    switch (handshaking) {
    case SerialControl::XonXoff: return QSerialPort::SoftwareControl;
    case SerialControl::RtsCts:
    case SerialControl::RtsCtsXonXoff: return QSerialPort::HardwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

// The result words a modem ends a dial with; CONNECT (with or without a speed) is handled apart.
const QByteArrayView dialFailures[] = {"BUSY", "NO CARRIER", "NO DIALTONE", "NO DIAL TONE", "NO ANSWER", "ERROR"};

} // namespace

SerialControl::SerialControl(Clock *clock, QObject *parent)
    : SerialControl(MakeSystemSerialLine(), clock, parent)
{
}

SerialControl::SerialControl(std::unique_ptr<SerialLine> line, Clock *clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_line(std::move(line))
{
    if (!m_clock) {
        m_ownClock = std::make_unique<SystemClock>();
        m_clock = m_ownClock.get();
    }
    attachLine();
}

SerialControl::~SerialControl()
{
    if (m_line && m_line->isOpen())
        m_line->close();
}

void SerialControl::attachLine()
{
    // What arrives on the open line is taken from it at once, so that only the control's own
    // bounded input holds what nobody has read yet.
    connect(m_line.get(), &SerialLine::readyRead, this, [this] {
        if (m_state != State::Open)
            return;
        takeLineInput();
        emit received();
    });
    connect(m_line.get(), &SerialLine::broken, this, &SerialControl::onLineBroken);
}

void SerialControl::setLine(std::unique_ptr<SerialLine> line)
{
    if (m_line) {
        m_line->close();
        m_line->disconnect(this);
    }
    m_state = State::Closed;
    m_dialled = false;
    m_line = std::move(line);
    attachLine();
}

void SerialControl::setPortName(const QString &name)
{
    if (portOpen() && name != m_portName)
        throw RunTimeError(portAlreadyOpen, QStringLiteral("Port already open"));
    m_portName = name;
}

void SerialControl::setSettings(const QString &text)
{
    QString reason;
    const auto parsed = parseSettingsText(text, &reason);
    if (!parsed)
        raiseInvalidValue(reason);
    const LineSettings before = m_settings;
    m_settings = *parsed;
    if (portOpen() && !m_line->apply(lineSettings())) {
        m_settings = before;
        m_lastError = m_line->errorString();
        throw RunTimeError(couldNotSetCommState,
                           QStringLiteral("Could not set comm state: ") + m_lastError);
    }
    m_settingsText = text;
}

void SerialControl::setHandshaking(int mode)
{
    if (mode < NoHandshaking || mode > DtrDsr)
        raiseInvalidValue(QStringLiteral("The handshaking mode %1 is not one of 0 to 4.").arg(mode));
    const int before = m_handshaking;
    m_handshaking = mode;
    if (portOpen() && !m_line->apply(lineSettings())) {
        m_handshaking = before;
        m_lastError = m_line->errorString();
        throw RunTimeError(couldNotSetCommState,
                           QStringLiteral("Could not set comm state: ") + m_lastError);
    }
}

void SerialControl::setOpenOption(int value)
{
    m_openOption = value;
    if (value != 0)
        return;
    m_input.clear();
    m_skipLineFeed = false;
    if (m_state == State::Open)
        m_line->discardInput();
}

LineSettings SerialControl::lineSettings() const
{
    LineSettings settings = m_settings;
    settings.flowControl = flowControlOf(m_handshaking);
    return settings;
}

void SerialControl::setPortOpen(bool open)
{
    if (open)
        openPort();
    else
        closePort();
}

void SerialControl::openPort()
{
    if (portOpen())
        throw RunTimeError(portAlreadyOpen, QStringLiteral("Port already open"));
    const QString path = m_portLookup.devicePath(m_portName);
    if (path.isEmpty())
        raise(RunTimeError::InvalidPortNumber);

    m_lastError.clear();
    m_input.clear();
    m_skipLineFeed = false;
    m_dialled = false;
    if (!m_line->open(path, lineSettings())) {
        const QString why = m_line->errorString().isEmpty() ? QStringLiteral("The device could not be opened.")
                                                            : m_line->errorString();
        m_lastError = path == m_portName ? QStringLiteral("%1: %2").arg(path, why)
                                         : QStringLiteral("%1 (%2): %3").arg(m_portName, path, why);
        return;
    }
    m_state = State::Open;
    if (!m_dial.isEmpty())
        dialOut();
}

void SerialControl::closePort()
{
    switch (m_state) {
    case State::Closed:
    case State::HangingUp:
        return;
    case State::Dialling:
        // Any character sent to a dialling modem ends the call attempt.
        m_line->write(QByteArrayLiteral("\r"));
        m_line->close();
        m_state = State::Closed;
        m_lastError = QStringLiteral("The dial was cancelled.");
        return;
    case State::Open:
        if (m_dialled)
            hangUp();
        if (m_state == State::Closed)
            return;
        m_line->close();
        m_state = State::Closed;
        m_dialled = false;
        return;
    }
}

// Sends the initialisation command and waits for the modem's OK; false (the dial failed)
// on any other answer or none.
bool SerialControl::sendDialInit()
{
    QByteArray command = Cp1252::fromUnicode(m_dialInit);
    if (!command.left(2).toUpper().startsWith("AT"))
        command.prepend("AT");
    m_line->write(command + '\r');
    std::optional<QByteArray> answer;
    waitFor(m_dialTimeoutMs, [&] {
        if (m_state != State::Dialling)
            return true;
        addModemText(m_line->readAll());
        answer = takeDialAnswer();
        return answer.has_value();
    });
    if (m_state != State::Dialling)
        return false;
    m_modemText.clear();
    if (answer == QByteArray("OK"))
        return true;
    failDial(answer ? Cp1252::toUnicode(*answer)
                    : QStringLiteral("The modem did not answer its initialisation within %1 seconds.")
                          .arg(double(m_dialTimeoutMs) / 1000));
    return false;
}

void SerialControl::dialOut()
{
    m_state = State::Dialling;
    m_modemText.clear();
    m_droppingModemLine = false;
    m_line->discardInput();
    if (!m_dialInit.isEmpty() && !sendDialInit())
        return;

    QByteArray command = Cp1252::fromUnicode(m_dial);
    if (!command.left(2).toUpper().startsWith("AT"))
        command.prepend("ATDT");
    command += '\r';
    m_line->write(command);

    std::optional<QByteArray> answer;
    waitFor(m_dialTimeoutMs, [&] {
        if (m_state != State::Dialling)
            return true;
        addModemText(m_line->readAll());
        answer = takeDialAnswer();
        return answer.has_value();
    });
    if (m_state != State::Dialling)
        return; // cancelled, or the line was lost: lastError() says which
    if (!answer) {
        m_line->write(QByteArrayLiteral("\r"));
        failDial(QStringLiteral("The modem did not connect within %1 seconds.").arg(double(m_dialTimeoutMs) / 1000));
        return;
    }
    if (answer->startsWith("CONNECT")) {
        m_state = State::Open;
        m_dialled = true;
        return;
    }
    if (*answer == "OK") {
        failDial(QStringLiteral("The modem answered OK without connecting."));
        return;
    }
    failDial(Cp1252::toUnicode(*answer));
}

void SerialControl::failDial(const QString &reason)
{
    m_line->close();
    m_state = State::Closed;
    m_dialled = false;
    m_lastError = reason;
}

// The first complete answer line of the dial, if one has arrived. After CONNECT, whatever
// follows its line stays in the input.
std::optional<QByteArray> SerialControl::takeDialAnswer()
{
    qsizetype start = 0;
    while (start < m_modemText.size()) {
        qsizetype end = start;
        while (end < m_modemText.size() && m_modemText[end] != '\r' && m_modemText[end] != '\n')
            ++end;
        if (end == m_modemText.size())
            return std::nullopt;
        const QByteArray line = m_modemText.mid(start, end - start).trimmed().toUpper();
        qsizetype next = end + 1;
        if (line.startsWith("CONNECT")) {
            if (m_modemText[end] == '\r') {
                if (next < m_modemText.size() && m_modemText[next] == '\n')
                    ++next;
                else if (next == m_modemText.size())
                    m_skipLineFeed = true;
            }
            m_input.clear();
            keepInput(m_modemText.mid(next));
            m_modemText.clear();
            return line;
        }
        if (line == "OK")
            return line;
        for (QByteArrayView failure : dialFailures) {
            if (line.startsWith(failure))
                return line;
        }
        start = next;
    }
    // The lines looked at are done with; only the unfinished one stays.
    m_modemText.remove(0, start);
    boundModemText();
    return std::nullopt;
}

// The modem has sent a whole line "OK" (one that its CR has ended). The lines before it are
// done with.
bool SerialControl::modemSaidOk()
{
    qsizetype start = 0;
    for (qsizetype end = m_modemText.indexOf('\r'); end >= 0; end = m_modemText.indexOf('\r', start)) {
        if (QByteArrayView(m_modemText).sliced(start, end - start).trimmed() == "OK")
            return true;
        start = end + 1;
    }
    m_modemText.remove(0, start);
    boundModemText();
    return false;
}

void SerialControl::addModemText(const QByteArray &bytes)
{
    qsizetype from = 0;
    if (m_droppingModemLine) {
        while (from < bytes.size() && bytes[from] != '\r' && bytes[from] != '\n')
            ++from;
        if (from == bytes.size())
            return;
        m_droppingModemLine = false;
    }
    m_modemText += QByteArrayView(bytes).sliced(from);
}

// An unfinished line longer than any answer is dropped, with the rest of it to come.
void SerialControl::boundModemText()
{
    if (m_modemText.size() <= modemLineLimit)
        return;
    m_modemText.clear();
    m_droppingModemLine = true;
}

void SerialControl::hangUp()
{
    m_state = State::HangingUp;
    auto lost = [this] { return m_state != State::HangingUp; };
    auto answered = [this] {
        if (m_state != State::HangingUp)
            return true;
        addModemText(m_line->readAll());
        return modemSaidOk();
    };

    // The escape to command mode needs a second of silence on either side of "+++".
    waitFor(escapeGuardMs, lost);
    if (lost())
        return;
    m_line->readAll();
    m_modemText.clear();
    m_droppingModemLine = false;
    m_line->write(QByteArrayLiteral("+++"));
    waitFor(escapeAnswerMs, answered);
    if (lost())
        return;
    m_modemText.clear();
    m_line->write(QByteArrayLiteral("ATH0\r"));
    waitFor(hangUpAnswerMs, answered);
    if (lost())
        return;
    m_line->setDataTerminalReady(false);
    m_state = State::Open;
}

void SerialControl::output(const QByteArray &bytes)
{
    if (m_state != State::Open)
        throw RunTimeError(deviceNotOpen, QStringLiteral("The device is not open"));
    if (m_line->write(bytes) < 0) {
        m_lastError = m_line->errorString();
        throw RunTimeError(RunTimeError::DeviceIoError);
    }
}

void SerialControl::takeLineInput()
{
    keepInput(m_line->readAll());
}

void SerialControl::keepInput(const QByteArray &bytes)
{
    m_input += QByteArrayView(bytes).first(std::min(bytes.size(), inputLimit - m_input.size()));
}

QByteArray SerialControl::input()
{
    if (m_state == State::Open)
        takeLineInput();
    QByteArray bytes = std::exchange(m_input, {});
    if (m_skipLineFeed && !bytes.isEmpty()) {
        if (bytes.front() == '\n')
            bytes.remove(0, 1);
        m_skipLineFeed = false;
    }
    return bytes;
}

qint64 SerialControl::outputCount() const
{
    return m_state == State::Open ? m_line->bytesToWrite() : 0;
}

int SerialControl::portCount()
{
    m_portList = SerialPortNames::available();
    return int(m_portList.size());
}

QString SerialControl::portItem(int index)
{
    if (m_portList.isEmpty())
        m_portList = SerialPortNames::available();
    if (index < 1 || index > m_portList.size())
        raise(RunTimeError::SubscriptOutOfRange);
    return m_portList[index - 1].name;
}

void SerialControl::onLineBroken(const QString &reason)
{
    if (m_state == State::Closed)
        return;
    const bool wasOpen = m_state == State::Open;
    m_state = State::Closed;
    m_dialled = false;
    m_lastError = reason;
    if (wasOpen)
        emit lineLost();
}

// Lets events run until `done` holds or `timeoutMs` of the clock's time have passed; true
// when `done` held. Sleeps while nothing happens: a byte arriving, a click or the deadline
// wakes it.
bool SerialControl::waitFor(qint64 timeoutMs, const std::function<bool()> &done)
{
    if (done())
        return true;
    if (timeoutMs <= 0)
        return false;
    const std::unique_ptr<ClockTimer> deadline = m_clock->createTimer();
    deadline->setSingleShot(true);
    bool timedOut = false;
    connect(deadline.get(), &ClockTimer::timeout, this, [&timedOut] { timedOut = true; });
    deadline->start(timeoutMs);
    bool finished = false;
    pumpEventsUntil([&] {
        finished = done();
        return finished || timedOut;
    });
    return finished;
}

} // namespace platform

#include "moc_SerialControl.cpp"
