#include "tallyhub/transport/TcpClient.h"

#include "tallyhub/transport/ClockWait.h"
#include "tallyhub/transport/TcpReply.h"

#include "platform/Clock.h"
#include "platform/SocketAddress.h"
#include "platform/WinsockErrorNumber.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tallyhub {

namespace {

constexpr qsizetype ReceiveChunk = 4096;

// A numeric IPv6 or IPv4 address (blanks around it ignored) as the system takes it.
std::optional<platform::SocketAddress> numericAddress(const QString &text)
{
    platform::SocketAddress address;
    if (!platform::ParseAddressText(text.simplified(), address))
        return std::nullopt;
    return address;
}

} // namespace

std::optional<QString> TcpClient::lookUpHost(const QString &name)
{
    // The resolver blocks, so it runs beside the events; its answer is told to this thread as
    // an event, which ends the wait.
    const QByteArray host = name.toUtf8();
    std::optional<QString> found;
    bool answered = false;
    QObject receiver;
    std::thread resolver([&] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *answers = nullptr;
        if (!host.isEmpty() && ::getaddrinfo(host.constData(), nullptr, &hints, &answers) == 0) {
            for (const addrinfo *answer = answers; answer && !found; answer = answer->ai_next) {
                const platform::SocketAddress address = platform::SocketAddress::fromSystem(answer->ai_addr, answer->ai_addrlen);
                if (address.isIPv4())
                    found = platform::AddressText(address);
            }
            ::freeaddrinfo(answers);
        }
        QMetaObject::invokeMethod(&receiver, [&answered] { answered = true; }, Qt::QueuedConnection);
    });
    platform::pumpEventsUntil([&answered] { return answered; });
    resolver.join();
    return found;
}

QString TcpClient::address() const
{
    return m_address.isIPv4() || m_address.isIPv6() ? platform::AddressText(m_address) : QString();
}

TcpClient::TcpClient(QString name, platform::Clock &clock, HostLookup lookup)
    : m_name(std::move(name)), m_clock(clock), m_lookup(std::move(lookup))
{
}

TcpClient::~TcpClient()
{
    closeSocket();
}

int TcpClient::fail(int number)
{
    m_lastError = number;
    return number;
}

int TcpClient::failWithErrno()
{
    return fail(platform::winsockErrorOf(errno));
}

void TcpClient::closeSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_connected = false;
    m_input.clear();
    m_inputAt = 0;
}

bool TcpClient::CreateSocket()
{
    closeSocket();
    m_connectedPort = 0;
    m_address = {};

    std::optional<platform::SocketAddress> address = numericAddress(m_name);
    if (!address) {
        if (const std::optional<QString> found = m_lookup(m_name))
            address = numericAddress(*found);
    }
    if (!address) {
        fail(HostNotFound);
        return false;
    }
    m_address = *address;
    m_socket = ::socket(m_address.family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        failWithErrno();
        return false;
    }
    // A send goes out when it is made (a frame, a file's last chunk) instead of waiting for the
    // sign to acknowledge what went before; the chunks of a file are held back by MoreFollows.
    const int on = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void TcpClient::SetPort(quint16 port)
{
    m_port = port;
}

bool TcpClient::waitUntilReady(Readiness readiness)
{
    const bool reading = readiness == Readiness::Read;
    // The notifier only wakes the wait; the socket itself says whether it is ready.
    QSocketNotifier notifier(m_socket, reading ? QSocketNotifier::Read : QSocketNotifier::Write);
    const auto ready = [this, reading] {
        pollfd watched{m_socket, short(reading ? POLLIN : POLLOUT), 0};
        return ::poll(&watched, 1, 0) > 0;
    };
    if (waitWithEvents(m_clock, TimeoutMs, ready))
        return true;
    fail(TimedOut);
    return false;
}

// A connection to another port replaces the one there is (with a new socket, the name
// resolved again); the first one uses the socket CreateSocket made. A failed attempt is not
// made again for the same port, so what follows fails at once.
bool TcpClient::connectOnDemand()
{
    if (m_connectedPort != 0 && m_connectedPort == m_port) {
        if (m_connected)
            return true;
        fail(NotConnected);
        return false;
    }
    if (m_connectedPort != 0)
        CloseConnection();
    if (m_socket < 0 && !CreateSocket())
        return false;
    m_connectedPort = m_port;

    platform::SocketAddress address = m_address;
    if (!platform::SetAddressPort(address, m_port)) {
        fail(HostNotFound);
        return false;
    }
    if (::connect(m_socket, address.data(), address.length()) != 0) {
        if (errno != EINPROGRESS && errno != EINTR) {
            failWithErrno();
            return false;
        }
        if (!waitUntilReady(Readiness::Write))
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
            error = errno;
        if (error != 0) {
            fail(platform::winsockErrorOf(error));
            return false;
        }
    }
    m_connected = true;
    return true;
}

bool TcpClient::Send(QByteArrayView bytes, Push push)
{
    if (!connectOnDemand())
        return false;
    int flags = MSG_NOSIGNAL;
#ifdef MSG_MORE
    if (push == MoreFollows)
        flags |= MSG_MORE;
#endif
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t put = ::send(m_socket, bytes.data() + sent, size_t(bytes.size() - sent), flags);
        if (put > 0) {
            sent += qsizetype(put);
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitUntilReady(Readiness::Write))
                return false;
            continue;
        }
        failWithErrno();
        m_connected = false;
        return false;
    }
    return true;
}

bool TcpClient::receiveMore()
{
    for (;;) {
        char chunk[ReceiveChunk];
        const ssize_t got = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (got > 0) {
            m_input.remove(0, m_inputAt);
            m_inputAt = 0;
            m_input.append(chunk, qsizetype(got));
            return true;
        }
        if (got == 0) {
            fail(ClosedBySign);
            m_connected = false;
            return false;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitUntilReady(Readiness::Read))
                return false;
            continue;
        }
        failWithErrno();
        m_connected = false;
        return false;
    }
}

bool TcpClient::ReceiveReply(QByteArray &buffer, int room)
{
    buffer.clear();
    TcpReply reply(room);
    if (reply.complete())
        return true;
    if (!connectOnDemand())
        return false;
    while (!reply.complete()) {
        if (m_inputAt >= m_input.size() && !receiveMore()) {
            buffer = reply.bytes();
            return false;
        }
        reply.take(m_input.at(m_inputAt++));
    }
    buffer = reply.bytes();
    return true;
}

bool TcpClient::CloseConnection()
{
    if (m_socket < 0)
        return false;
    closeSocket();
    m_connectedPort = 0;
    return true;
}

} // namespace tallyhub
