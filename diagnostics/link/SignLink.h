#pragma once

#include "diagnostics/link/DevIzud.h"
#include "platform/Clock.h"
#include "platform/SerialControl.h"

#include <QObject>
#include <QString>
#include <memory>

namespace diagnostics {

// The objects of the main window that every link routine uses: the serial and modem control
// SaxComm1, the socket object Winsock1, the reply time-out Timer1 and the connection
// time-out ConnectTimer; the transport choice; and the status texts the window shows.
// The window owns one and makes it current; its controls show what this holds.
class SignLink : public QObject {
    Q_OBJECT
public:
    explicit SignLink(platform::Clock &clock, QObject *parent = nullptr);
    ~SignLink() override;

    platform::SerialControl &SaxComm1() { return m_saxComm1; }
    DevIzud &Winsock1() { return *m_winsock1; }
    platform::ClockTimer &Timer1() { return *m_timer1; }
    platform::ClockTimer &ConnectTimer() { return *m_connectTimer; }
    platform::Clock &clock() { return m_clock; }

    // The transport options of the main window: one is chosen, or, before any choice, none.
    bool optSerial() const { return m_optSerial; }
    bool optModem() const { return m_optModem; }
    bool optTCPIP() const { return m_optTCPIP; }
    void chooseSerial() { choose(true, false, false); }
    void chooseModem() { choose(false, true, false); }
    void chooseTCPIP() { choose(false, false, true); }

    // The status texts: lblTCPIPStatus, lblStatus, lblModemStatus and the caption of
    // cmdConnectTCPIP.
    const QString &tcpipStatus() const { return m_tcpipStatus; }
    const QString &status() const { return m_status; }
    const QString &modemStatus() const { return m_modemStatus; }
    const QString &connectTcpipCaption() const { return m_connectTcpipCaption; }
    void setTcpipStatus(const QString &text);
    void setStatus(const QString &text);
    void setModemStatus(const QString &text);
    void setConnectTcpipCaption(const QString &text);

    // The socket is connected (state 7) or open (state 1: a bound UDP socket).
    bool IsEtherConnected() const;
    // Makes sure the network link is up, waiting up to 10 s; callers test IsEtherConnected.
    void MakeTcpipConnection();

    static inline const QString TcpipDisconnected = QStringLiteral("TCP/IP State: Disconnected");
    static inline const QString TcpipConnected = QStringLiteral("TCP/IP State: Connected");
    static inline const QString ConnectTcpip = QStringLiteral("C&onnect TCPIP");
    static inline const QString DisconnectTcpip = QStringLiteral("&Disconnect TCPIP");

signals:
    void statusChanged();
    void transportChanged();

private:
    void choose(bool serial, bool modem, bool tcpip);
    void Timer1_Timer();
    void ConnectTimer_Timer();
    void Winsock1_DataArrival(qint32 bytesTotal);
    void Winsock1_Error(qint16 number, QString &description);

    platform::Clock &m_clock;
    platform::SerialControl m_saxComm1;
    std::unique_ptr<DevIzud> m_winsock1;
    std::unique_ptr<platform::ClockTimer> m_timer1;
    std::unique_ptr<platform::ClockTimer> m_connectTimer;
    bool m_optSerial = true;
    bool m_optModem = false;
    bool m_optTCPIP = false;
    QString m_tcpipStatus = TcpipDisconnected;
    QString m_status;
    QString m_modemStatus = QStringLiteral("Modem Disconnected");
    QString m_connectTcpipCaption = ConnectTcpip;
};

// The link of the running main window (nullptr before it exists).
SignLink *signLink();
void setSignLink(SignLink *link);

} // namespace diagnostics
