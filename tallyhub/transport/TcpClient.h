#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace platform {
class Clock;
}

namespace tallyhub {

// The TCP connection of a job to a sign's network adapter. The name is tried as a numeric
// IPv6 address, then as a numeric IPv4 address, else looked up as a host name (its first
// IPv4 address) once per CreateSocket. Connections are made on demand, one port at a time.
//
// Connecting, sending and every byte received wait at most 30 s on the clock, and the events
// run meanwhile, so the window stays alive.
class TcpClient {
public:
    static constexpr qint64 TimeoutMs = 30000;

    // LastError() numbers: 0 none, else QAbstractSocket::SocketError plus one, which stays
    // stable: 1 connection refused, 2 remote host closed, 3 host not found, 4 access,
    // 5 resource, 6 time-out, 8 network, 9 address in use, 10 address not available,
    // 11 unsupported operation, 20 a send or receive without a connection, 23 temporary
    // error; 100 an unknown error.
    static constexpr int NoError = 0;
    static constexpr int UnknownError = 100;
    static int errorNumber(QAbstractSocket::SocketError error);

    // The host-name lookup: the first IPv4 address of a name, or nothing.
    using HostLookup = std::function<std::optional<QHostAddress>(const QString &name)>;
    // Asks the system's resolver, letting the events run until it answers.
    static std::optional<QHostAddress> lookUpHost(const QString &name);

    // The clock must outlive the client.
    TcpClient(QString name, platform::Clock &clock, HostLookup lookup = &TcpClient::lookUpHost);
    ~TcpClient();
    TcpClient(const TcpClient &) = delete;
    TcpClient &operator=(const TcpClient &) = delete;

    // Resolves the name and makes a new, unconnected socket. False when the name does not
    // resolve (LastError() says why).
    bool CreateSocket();
    void SetPort(quint16 port);
    quint16 port() const { return m_port; }

    // Connects on demand, then sends every byte, NULs included. True when all went out.
    bool Send(QByteArrayView bytes);
    // Connects on demand, then reads single bytes into `buffer` (replaced) by the reply end
    // rules of TcpReply. True when the reply ended or filled its room; false when the
    // connection failed, closed or no byte came within the time-out (what had arrived is in
    // `buffer`).
    bool ReceiveReply(QByteArray &buffer, int room);
    // Closes the socket; false when there was none.
    bool CloseConnection();
    int LastError() const { return m_lastError; }

    // The address the name resolved to; null before CreateSocket or when it did not.
    const QHostAddress &address() const { return m_address; }

private:
    bool connectOnDemand();
    bool connected() const;
    void fail(QAbstractSocket::SocketError error);
    // Lets the events run until `done` or the time-out; false after the time-out.
    bool waitFor(const std::function<bool()> &done);

    QString m_name;
    platform::Clock &m_clock;
    HostLookup m_lookup;
    std::unique_ptr<QTcpSocket> m_socket;
    QHostAddress m_address;
    quint16 m_port = 0;
    // The port of the connection made last; 0 before the first.
    quint16 m_connectedPort = 0;
    int m_lastError = NoError;
};

} // namespace tallyhub
