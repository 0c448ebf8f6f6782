#pragma once

#include "platform/SocketAddress.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Clock;
}

namespace tallyhub {

// The TCP connection of a job to a sign's network adapter. The name is tried as a numeric
// IPv6 address, then as a numeric IPv4 address, else looked up as a host name (its first
// IPv4 address) once per CreateSocket. Connections are made on demand, one port at a time.
//
// The socket never blocks: bytes go straight to the system, and only when it cannot take
// them (or while a connection is made, or a reply is awaited) do the events run, at most 30 s
// on the clock, so the window stays alive.
class TcpClient {
public:
    static constexpr qint64 TimeoutMs = 30000;

    // LastError() numbers are the Windows Sockets ones, mapped from the system's error: 0
    // none, 10061 connection refused, 10060 timed out, 10054 reset by the sign, 10057 a send
    // or receive without a connection, 10101 the sign closed the connection, 11001 a name
    // that does not resolve, and so on.
    static constexpr int NoError = 0;
    static constexpr int TimedOut = 10060;
    static constexpr int NotConnected = 10057;
    static constexpr int ClosedBySign = 10101;
    static constexpr int HostNotFound = 11001;

    // The host-name lookup: the first IPv4 address of a name, in numeric form, or nothing.
    using HostLookup = std::function<std::optional<QString>(const QString &name)>;
    // Asks the system's resolver, letting the events run until it answers.
    static std::optional<QString> lookUpHost(const QString &name);

    // The clock must outlive the client.
    TcpClient(QString name, platform::Clock &clock, HostLookup lookup = &TcpClient::lookUpHost);
    ~TcpClient();
    TcpClient(const TcpClient &) = delete;
    TcpClient &operator=(const TcpClient &) = delete;

    // Resolves the name and makes a new, unconnected socket. False when the name does not
    // resolve or no socket can be made (LastError() says why).
    bool CreateSocket();
    void SetPort(quint16 port);
    quint16 port() const { return m_port; }

    // Connects on demand, then sends every byte, NULs included. True when all went out.
    // MoreFollows: the system may hold the bytes back until the next send, to send them with
    // what follows in fewer, larger pieces.
    enum Push { PushNow, MoreFollows };
    bool Send(QByteArrayView bytes, Push push = PushNow);
    // Connects on demand, then reads single bytes into `buffer` (replaced) by the reply end
    // rules of TcpReply. True when the reply ended or filled its room; false when the
    // connection failed, closed or no byte came within the time-out (what had arrived is in
    // `buffer`). Bytes after the reply wait for the next read.
    bool ReceiveReply(QByteArray &buffer, int room);
    // Closes the socket; false when there was none.
    bool CloseConnection();
    int LastError() const { return m_lastError; }

    // The address the name resolved to, in numeric form; empty before CreateSocket or when it
    // did not.
    QString address() const;

private:
    enum class Readiness { Read, Write };
    bool connectOnDemand();
    void closeSocket();
    int fail(int number);
    int failWithErrno();
    // Lets the events run until the socket is ready or the time-out; false after the time-out
    // (LastError() then says so).
    bool waitUntilReady(Readiness readiness);
    // Takes what the system has received into the input; false when the connection ended or
    // failed, or nothing came within the time-out.
    bool receiveMore();

    QString m_name;
    platform::Clock &m_clock;
    HostLookup m_lookup;
    int m_socket = -1;
    bool m_connected = false;
    // The resolved address as the system takes it, its port set on connecting; family
    // AF_UNSPEC before CreateSocket or when the name did not resolve.
    platform::SocketAddress m_address;
    quint16 m_port = 0;
    // The port of the connection made last; 0 before the first.
    quint16 m_connectedPort = 0;
    // Received and not yet taken by a reply.
    QByteArray m_input;
    qsizetype m_inputAt = 0;
    int m_lastError = NoError;
};

} // namespace tallyhub
