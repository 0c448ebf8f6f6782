#include "diagnostics/link/AutoDetect.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SerialReplyWait.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"
#include "platform/SerialControl.h"

#include "protocol/ControlBytes.h"

namespace diagnostics {

using platform::Prompter;
using platform::RunTimeError;

namespace {

constexpr int portAlreadyOpen = 8005;

const QString title = QStringLiteral("Diagnostics");

QByteArray bytesOf(const QString &text)
{
    return platform::Cp1252::fromUnicode(text);
}

} // namespace

AutoDetect::AutoDetect(DiagnosticsContext &context, ResultsBox &box, PortListing ports, QObject *parent)
    : QObject(parent), m_context(context), m_box(box), m_ports(ports ? std::move(ports) : SignLinkPorts(context.link))
{
}

AutoDetect::~AutoDetect() = default;

QByteArray AutoDetect::Query(const QString &address)
{
    return BuildPacketHeader("Z", bytesOf(address)) + 'F' + '"' + protocol::EOT;
}

void AutoDetect::append(const QByteArray &text)
{
    m_box.append(text);
}

void AutoDetect::FindSettings(const QString &chosenPort)
{
    m_context.globals.gCancelFlag = false;
    QString address = QStringLiteral("01");
    for (;;) {
        // Cleared for every pass, so that a port that failed in the last pass does not make
        // a silent attempt of this one look like a port error.
        m_context.globals.gComPortError = false;
        append("\r\nTrying to find settings for address " + bytesOf(address) + "\r\n\r\n");

        std::optional<Hit> hit;
        if (searchChosenPort(chosenPort, address, hit) != Next::Stop && !hit)
            searchOtherPorts(chosenPort, address, hit);
        // Cancel pressed during the last attempt stops the search as well.
        if (m_context.globals.gCancelFlag)
            return;

        std::optional<QString> next;
        if (!hit) {
            if (askYesNo(QStringLiteral("The software did not find any settings for address ") + address
                         + QStringLiteral(".  Would you like to select a different address to find the settings of?")))
                next = anotherAddress();
        } else {
            append("Sign Found\r\n");
            if (askYesNo(QStringLiteral("Would you like Diagnostics to use the settings the sign at Address ") + address
                         + QStringLiteral(" is using?"))) {
                apply(*hit);
                break;
            }
            if (askYesNo(QStringLiteral("Would you like to select the address to find the settings of?")))
                next = anotherAddress();
        }
        // A declined hit ends alike on whichever port it was found.
        if (!next) {
            append("\r\nUnable to determine settings\r\n");
            break;
        }
        address = *next;
        m_context.globals.gCancelFlag = false;
    }
    emit finished();
    m_context.globals.gCancelFlag = false;
}

AutoDetect::Next AutoDetect::attempt(const QString &port, const QString &baudRate, const QString &dataFormat,
                                     const QString &address, std::optional<Hit> &hit)
{
    if (m_context.globals.gCancelFlag)
        return Next::Stop;
    const qint16 outcome = TrySettings(port, baudRate, dataFormat, address);
    if (outcome == SignAnswered) {
        hit = Hit{port, baudRate, dataFormat};
        return Next::EndPhase;
    }
    if (outcome == AttemptFailed)
        return Next::EndPhase;
    if (m_context.globals.gComPortError) {
        append("\r\nCom port error\r\n");
        return Next::EndPhase;
    }
    return Next::Go;
}

AutoDetect::Next AutoDetect::searchChosenPort(const QString &chosenPort, const QString &address,
                                              std::optional<Hit> &hit)
{
    for (const QString &baudRate : SearchBaudRates) {
        for (const QString &dataFormat : SearchDataFormats) {
            const Next next = attempt(chosenPort, baudRate, dataFormat, address, hit);
            if (next != Next::Go)
                return next;
        }
    }
    return Next::Go;
}

// A hit, an attempt that failed or a port that does not open ends the whole walk.
void AutoDetect::searchOtherPorts(const QString &chosenPort, const QString &address, std::optional<Hit> &hit)
{
    m_context.globals.gComPortError = false;
    for (const QString &port : SerialPortsLastFirst(m_ports())) {
        // Cancel pressed during the last attempt of a port: nothing more is written.
        if (m_context.globals.gCancelFlag)
            return;
        append("\r\n");
        if (port == chosenPort)
            continue;
        for (const QString &baudRate : SearchBaudRates) {
            for (int format = 0; format < OtherPortFormats; ++format) {
                if (attempt(port, baudRate, SearchDataFormats[format], address, hit) != Next::Go)
                    return;
            }
        }
    }
}

bool AutoDetect::askYesNo(const QString &question) const
{
    return m_context.prompter.message(question, Prompter::Buttons::YesNo, Prompter::Icon::None, title)
        == Prompter::Answer::Yes;
}

// The address typed in the address dialog; nothing when the dialog was left without its OK.
std::optional<QString> AutoDetect::anotherAddress()
{
    m_context.globals.gAutoDetectAdrsEntered = false;
    if (m_askForAddress)
        m_askForAddress();
    if (!m_context.globals.gAutoDetectAdrsEntered)
        return std::nullopt;
    return m_context.globals.gAutoDetectAdrs;
}

void AutoDetect::apply(const Hit &hit)
{
    m_context.globals.gSerialComPort = hit.port;
    m_context.globals.gBaudRate = hit.baudRate;
    m_context.globals.gDataFormat = hit.dataFormat;
    emit settingsFound(hit.port, hit.baudRate, hit.dataFormat);
    append("Diagnostics set to Com Port " + bytesOf(hit.port) + ", Baud Rate " + bytesOf(hit.baudRate)
           + ", Data Format " + bytesOf(hit.dataFormat) + "\r\n");
}

qint16 AutoDetect::TrySettings(const QString &port, const QString &baudRate, const QString &dataFormat,
                               const QString &address)
{
    platform::SerialControl &control = m_context.link.SaxComm1();
    if (!m_timer1) {
        m_timer1 = m_context.clock.createTimer();
        connect(m_timer1.get(), &platform::ClockTimer::timeout, this, [this] { m_timedOut = true; });
    }
    try {
        const QByteArray query = Query(address);
        append("Trying: \r\nCom Port = " + bytesOf(port) + ", Baud Rate = " + bytesOf(baudRate)
               + ", Data Format = " + bytesOf(dataFormat) + "\r\n");

        control.setPortName(port);
        control.setSettings(baudRate + QLatin1Char(',') + dataFormat);
        control.setOpenOption(0);
        control.setPortOpen(true);
        if (!control.portOpen()) {
            m_context.prompter.message(QStringLiteral("Could not open the port.\r\n") + control.lastError(),
                                         Prompter::Buttons::Ok, Prompter::Icon::Critical, title);
            m_context.globals.gComPortError = true;
            return NothingArrived;
        }

        control.output(query);
        m_timedOut = false;
        m_timer1->stop();
        m_timer1->start(AttemptDeadlineMs);
        ReplyCollector collected(QByteArray(1, protocol::EOT));
        for (;;) {
            platform::pumpPendingEvents();
            if (collected.add(control.input()) || m_timedOut)
                break;
            platform::waitForEvents();
        }
        m_timer1->stop();
        if (control.portOpen())
            control.setPortOpen(false);
        // Anything at all that came back counts: the reply is not examined.
        return collected.text().isEmpty() ? NothingArrived : SignAnswered;
    } catch (const RunTimeError &error) {
        m_timer1->stop();
        // The port is let go, so that the next attempt and the later sends can open it.
        closePortQuietly();
        if (error.number() != RunTimeError::InvalidPortNumber && error.number() != portAlreadyOpen)
            m_context.prompter.message(QString::number(error.number()) + QStringLiteral("\r\n") + error.description()
                                             + QStringLiteral("\r\n"),
                                         Prompter::Buttons::Ok, Prompter::Icon::Critical, title);
        append(bytesOf(error.description()) + "\r\n");
        return AttemptFailed;
    }
}

void AutoDetect::closePortQuietly()
{
    try {
        platform::SerialControl &control = m_context.link.SaxComm1();
        if (control.portOpen())
            control.setPortOpen(false);
    } catch (const RunTimeError &) {
    }
}

void AutoDetect::Cancel()
{
    m_context.globals.gCancelFlag = true;
    append("Auto Detect Canceled\r\n\r\n");
}

void AutoDetect::LogResults() const
{
    if (m_context.globals.gDisableLogging || m_box.text().isEmpty())
        return;
    AppendToLog(m_context, "\r\nAuto Detect Settings:\r\n\r\n" + m_box.text() + "\r\nDone\r\n",
                QStringLiteral("frmAutoDetectResults, cmdOK_Click"));
}

} // namespace diagnostics
