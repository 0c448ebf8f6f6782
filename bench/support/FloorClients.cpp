#include "bench/support/FloorClients.h"

#include <QFile>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace floorclient {

namespace {

constexpr int ReplyTimeoutMs = 10000;

// Waits until the descriptor can be read (or written); false on a time-out or an error.
bool await(int descriptor, short events)
{
    pollfd watched{descriptor, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, ReplyTimeoutMs);
        if (ready > 0)
            return !(watched.revents & (POLLERR | POLLNVAL));
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool writeAll(int descriptor, const QByteArray &bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + at, size_t(bytes.size() - at));
        if (written > 0) {
            at += written;
        } else if (written < 0 && errno == EAGAIN) {
            if (!await(descriptor, POLLOUT))
                return false;
        } else if (written < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Reads one piece into `piece`; false on a time-out, an error or the end of the stream.
bool readPiece(int descriptor, QByteArray &piece)
{
    char buffer[4096];
    for (;;) {
        if (!await(descriptor, POLLIN))
            return false;
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got > 0) {
            piece = QByteArray(buffer, got);
            return true;
        }
        if (got == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
    }
}

bool endsNetworkReply(const QByteArray &piece)
{
    return piece.contains('\x06') || piece.contains('\x04') || piece.contains("]$");
}

} // namespace

SocketClient::SocketClient(Kind kind, quint16 port)
{
    m_socket = ::socket(AF_INET, kind == Tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
    if (m_socket < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

SocketClient::~SocketClient()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

bool SocketClient::exchange(const QByteArray &packet)
{
    if (!writeAll(m_socket, packet))
        return false;
    QByteArray piece;
    while (readPiece(m_socket, piece)) {
        if (endsNetworkReply(piece))
            return true;
    }
    return false;
}

SerialClient::SerialClient(const QString &devicePath) : m_path(QFile::encodeName(devicePath)) {}

SerialClient::~SerialClient()
{
    close();
}

bool SerialClient::open()
{
    m_line = ::open(m_path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_line < 0)
        return false;
    termios settings{};
    if (::tcgetattr(m_line, &settings) == 0) {
        ::cfmakeraw(&settings);
        settings.c_cflag |= CLOCAL | CREAD;
        ::cfsetispeed(&settings, B9600);
        ::cfsetospeed(&settings, B9600);
        if (::tcsetattr(m_line, TCSANOW, &settings) == 0)
            return true;
    }
    close();
    return false;
}

void SerialClient::close()
{
    if (m_line >= 0)
        ::close(m_line);
    m_line = -1;
}

bool SerialClient::exchange(const QByteArray &packet)
{
    if (m_line >= 0)
        return writeAndRead(packet);
    if (!open())
        return false;
    const bool answered = writeAndRead(packet);
    close();
    return answered;
}

bool SerialClient::writeAndRead(const QByteArray &packet)
{
    if (!writeAll(m_line, packet))
        return false;
    QByteArray collected;
    QByteArray piece;
    while (readPiece(m_line, piece)) {
        collected += piece;
        if (collected.contains('\x04'))
            return true;
    }
    return false;
}

} // namespace floorclient
