#pragma once

#include "diagnostics/link/SerialPortListing.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class ClockTimer;
}

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// The search of the machine's serial ports, baud rates and data formats for the settings at
// which a sign answers, as the results dialog of the serial settings runs it. Every attempt
// and outcome is written to the results box; the questions go through the prompter.
class AutoDetect : public QObject {
    Q_OBJECT
public:
    // What one attempt (TrySettings) gives.
    enum Outcome : qint16 {
        SignAnswered = 0,
        NothingArrived = 1, // also when the port did not open (gComPortError is then set)
        AttemptFailed = -1, // an error was raised during the attempt
    };

    static constexpr qint64 AttemptDeadlineMs = 5000;
    // In the order they are tried; the other ports get only the first two formats.
    static inline const QStringList SearchBaudRates = {
        QStringLiteral("38400"), QStringLiteral("19200"), QStringLiteral("9600"), QStringLiteral("4800"),
        QStringLiteral("2400"),  QStringLiteral("1200"),  QStringLiteral("57600")};
    static inline const QStringList SearchDataFormats = {QStringLiteral("N,8,1"), QStringLiteral("E,7,2"),
                                                         QStringLiteral("E,7,1")};
    static constexpr int OtherPortFormats = 2;

    // Without a listing the ports are those of the main window's serial control.
    AutoDetect(DiagnosticsContext &context, ResultsBox &box, PortListing ports = {}, QObject *parent = nullptr);
    ~AutoDetect() override;

    // Shows the address dialog, which sets gAutoDetectAdrs and gAutoDetectAdrsEntered on OK.
    void setAskForAddress(std::function<void()> ask) { m_askForAddress = std::move(ask); }

    // Searches for the sign at address "01" (and at any other address the technician then
    // asks for), beginning with `chosenPort`. An accepted hit puts the settings into effect
    // (gSerialComPort, gBaudRate, gDataFormat) and is announced by settingsFound; nothing is
    // stored. Ends with finished(), unless the search was cancelled.
    void FindSettings(const QString &chosenPort);

    // One attempt: writes the general-information read to `address` on the port at these
    // settings and waits up to 5000 ms for anything to come back. More than MaxReplyBytes
    // without an EOT fails the attempt.
    qint16 TrySettings(const QString &port, const QString &baudRate, const QString &dataFormat,
                       const QString &address);

    // The Cancel of the results dialog: the search stops before its next attempt.
    void Cancel();

    // The OK of the results dialog: one entry with the whole results text in the daily log,
    // unless logging is disabled or there are no results.
    void LogResults() const;

    // The query of an attempt: the type code "Z" whatever gSignTypeCode holds, the address,
    // and the read of the general-information label. It goes to the line without the wrapper
    // the transport routines put around packets.
    static QByteArray Query(const QString &address);

signals:
    void settingsFound(const QString &port, const QString &baudRate, const QString &dataFormat);
    // The search is over: the results dialog's OK becomes usable and its Cancel not.
    void finished();

private:
    struct Hit {
        QString port;
        QString baudRate;
        QString dataFormat;
    };
    enum class Next { Go, EndPhase, Stop };

    Next attempt(const QString &port, const QString &baudRate, const QString &dataFormat, const QString &address,
                 std::optional<Hit> &hit);
    Next searchChosenPort(const QString &chosenPort, const QString &address, std::optional<Hit> &hit);
    void searchOtherPorts(const QString &chosenPort, const QString &address, std::optional<Hit> &hit);
    bool askYesNo(const QString &question) const;
    std::optional<QString> anotherAddress();
    void apply(const Hit &hit);
    void closePortQuietly();
    void append(const QByteArray &text);

    DiagnosticsContext &m_context;
    ResultsBox &m_box;
    PortListing m_ports;
    std::function<void()> m_askForAddress;
    std::unique_ptr<platform::ClockTimer> m_timer1;
    bool m_timedOut = false;
};

} // namespace diagnostics
