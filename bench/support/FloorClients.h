#pragma once

#include <QByteArray>
#include <QString>

// The floor of a round trip: the program's exchange done by a minimal blocking client on
// plain system calls, sending the same bytes and reading until the same end mark. An
// exchange is false when it failed or no end came within 10 s.
namespace floorclient {

// A UDP or TCP socket connected to a loopback port. As the program's network link, it
// ends a reply at the first piece read (a datagram, on UDP) that holds ACK, EOT or "]$".
class SocketClient {
public:
    enum Kind { Tcp, Udp };
    SocketClient(Kind kind, quint16 port);
    ~SocketClient();
    SocketClient(const SocketClient &) = delete;
    SocketClient &operator=(const SocketClient &) = delete;

    bool isValid() const { return m_socket >= 0; }
    bool exchange(const QByteArray &packet);

private:
    int m_socket = -1;
};

// A serial device (here a pseudo-terminal) at 9600 baud, 8 bits, no parity. As the
// program's serial link, it ends a reply once EOT stands anywhere in what came. exchange()
// opens and sets up the line and closes it again, unless open() was called first.
class SerialClient {
public:
    explicit SerialClient(const QString &devicePath);
    ~SerialClient();
    SerialClient(const SerialClient &) = delete;
    SerialClient &operator=(const SerialClient &) = delete;

    bool open();
    void close();
    bool exchange(const QByteArray &packet);

private:
    bool writeAndRead(const QByteArray &packet);

    QByteArray m_path;
    int m_line = -1;
};

} // namespace floorclient
