#pragma once

#include "diagnostics/link/ModemTransport.h"
#include "diagnostics/link/SerialTransport.h"
#include "diagnostics/link/TcpipTransport.h"

#include "platform/Clock.h"
#include "platform/SerialControl.h"

#include <QObject>
#include <QString>
#include <memory>

namespace diagnostics {

class DiagnosticsContext;

// The objects of the main window that every link routine uses: the serial and modem control
// SaxComm1, the reply time-out Timer1 and the connection time-out ConnectTimer; the three
// transports (the socket object Winsock1 lives in the TCP/IP one) and the one the options
// have chosen; and the status texts the window shows.
class SignLink : public QObject {
    Q_OBJECT
public:
    explicit SignLink(DiagnosticsContext &context, QObject *parent = nullptr);
    ~SignLink() override;

    platform::SerialControl &SaxComm1() { return m_saxComm1; }
    DevIzud &Winsock1() { return m_tcpip.Winsock1(); }
    platform::ClockTimer &Timer1() { return *m_timer1; }
    platform::ClockTimer &ConnectTimer() { return *m_connectTimer; }

    SerialTransport &serial() { return m_serial; }
    ModemTransport &modem() { return m_modem; }
    TcpipTransport &tcpip() { return m_tcpip; }

    // The transport options of the main window: exactly one is chosen, Serial/Wireless at
    // start. Choosing one picks the transport every engine sends through.
    bool optSerial() const { return m_chosenOption == Option::Serial; }
    bool optModem() const { return m_chosenOption == Option::Modem; }
    bool optTCPIP() const { return m_chosenOption == Option::Tcpip; }
    void chooseSerial() { choose(Option::Serial); }
    void chooseModem() { choose(Option::Modem); }
    void chooseTCPIP() { choose(Option::Tcpip); }
    Transport &chosen() { return *m_chosen; }

    // Puts another transport behind the Serial/Wireless option (tests: a sign in memory).
    // Null puts the serial line back.
    void replaceSerialTransport(Transport *transport);

    // The status texts: lblTCPIPStatus, lblStatus, lblModemStatus and the caption of
    // cmdConnectTCPIP. Setting a text that is already held changes nothing.
    const QString &tcpipStatus() const { return m_tcpipStatus; }
    const QString &status() const { return m_status; }
    const QString &modemStatus() const { return m_modemStatus; }
    const QString &connectTcpipCaption() const { return m_connectTcpipCaption; }
    void setTcpipStatus(const QString &text);
    void setStatus(const QString &text);
    void setModemStatus(const QString &text);
    void setConnectTcpipCaption(const QString &text);

    // The socket is connected (state 7) or open (state 1: a bound UDP socket).
    bool IsEtherConnected() const { return m_tcpip.IsEtherConnected(); }
    // Makes sure the network link is up, waiting up to 10 s; callers test IsEtherConnected.
    void MakeTcpipConnection() { m_tcpip.MakeTcpipConnection(); }

    static inline const QString TcpipDisconnected = QStringLiteral("TCP/IP State: Disconnected");
    static inline const QString TcpipConnected = QStringLiteral("TCP/IP State: Connected");
    static inline const QString ConnectTcpip = QStringLiteral("C&onnect TCPIP");
    static inline const QString DisconnectTcpip = QStringLiteral("&Disconnect TCPIP");
    static inline const QString ModemDisconnected = QStringLiteral("Modem Disconnected");
    static inline const QString ModemConnected = QStringLiteral("Modem Connected");
    static inline const QString ModemDialing = QStringLiteral("Dialing...");

signals:
    void statusChanged();
    void transportChanged();

private:
    enum class Option { Serial, Modem, Tcpip };
    void choose(Option option);
    void pickTransport();
    void changeText(QString &held, const QString &text);
    void Timer1_Timer();
    void ConnectTimer_Timer();

    DiagnosticsContext &m_context;
    platform::SerialControl m_saxComm1;
    std::unique_ptr<platform::ClockTimer> m_timer1;
    std::unique_ptr<platform::ClockTimer> m_connectTimer;
    SerialTransport m_serial;
    ModemTransport m_modem;
    TcpipTransport m_tcpip;
    Transport *m_serialReplacement = nullptr;
    Option m_chosenOption = Option::Serial;
    Transport *m_chosen = &m_serial;
    QString m_tcpipStatus = TcpipDisconnected;
    QString m_status;
    QString m_modemStatus = ModemDisconnected;
    QString m_connectTcpipCaption = ConnectTcpip;
};

} // namespace diagnostics
