#include "tallyhub/transport/TcpClient.h"

#include "tallyhub/transport/ClockWait.h"
#include "tallyhub/transport/TcpReply.h"

#include "platform/Clock.h"

#include <QHostInfo>
#include <QTcpSocket>

namespace tallyhub {

int TcpClient::errorNumber(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::UnknownSocketError ? UnknownError : int(error) + 1;
}

std::optional<QHostAddress> TcpClient::lookUpHost(const QString &name)
{
    std::optional<QHostInfo> answer;
    QObject context;
    QHostInfo::lookupHost(name, &context, [&answer](const QHostInfo &info) { answer = info; });
    platform::pumpEventsUntil([&answer] { return answer.has_value(); });
    if (answer->error() != QHostInfo::NoError)
        return std::nullopt;
    for (const QHostAddress &address : answer->addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    return std::nullopt;
}

TcpClient::TcpClient(QString name, platform::Clock &clock, HostLookup lookup)
    : m_name(std::move(name)), m_clock(clock), m_lookup(std::move(lookup))
{
}

TcpClient::~TcpClient()
{
    if (m_socket)
        m_socket->abort();
}

void TcpClient::fail(QAbstractSocket::SocketError error)
{
    m_lastError = errorNumber(error);
}

bool TcpClient::CreateSocket()
{
    if (m_socket)
        m_socket->abort();
    m_socket.reset();
    m_connectedPort = 0;
    m_address.clear();

    QHostAddress numeric;
    if (numeric.setAddress(m_name)
        && (numeric.protocol() == QAbstractSocket::IPv6Protocol || numeric.protocol() == QAbstractSocket::IPv4Protocol)) {
        m_address = numeric;
    } else if (const std::optional<QHostAddress> found = m_lookup(m_name)) {
        m_address = *found;
    } else {
        fail(QAbstractSocket::HostNotFoundError);
        return false;
    }
    m_socket = std::make_unique<QTcpSocket>();
    return true;
}

void TcpClient::SetPort(quint16 port)
{
    m_port = port;
}

bool TcpClient::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool TcpClient::waitFor(const std::function<bool()> &done)
{
    return waitWithEvents(m_clock, TimeoutMs, done);
}

// A connection to another port replaces the one there is (with a new socket, the name
// resolved again); the first one uses the socket CreateSocket made. A failed attempt is not
// made again for the same port, so what follows fails at once.
bool TcpClient::connectOnDemand()
{
    if (m_socket && m_connectedPort != 0 && m_connectedPort == m_port)
        return true;
    if (m_connectedPort != 0)
        CloseConnection();
    if (!m_socket && !CreateSocket())
        return false;
    m_connectedPort = m_port;
    m_socket->connectToHost(m_address, m_port);
    const bool settled = waitFor([this] {
        const QAbstractSocket::SocketState state = m_socket->state();
        return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState;
    });
    if (!settled) {
        m_socket->abort();
        fail(QAbstractSocket::SocketTimeoutError);
        return false;
    }
    if (!connected()) {
        fail(m_socket->error());
        return false;
    }
    return true;
}

bool TcpClient::Send(QByteArrayView bytes)
{
    if (!connectOnDemand())
        return false;
    if (!connected()) {
        fail(QAbstractSocket::OperationError);
        return false;
    }
    if (bytes.isEmpty())
        return true;
    if (m_socket->write(bytes.data(), bytes.size()) != bytes.size()) {
        fail(m_socket->error());
        return false;
    }
    const bool settled = waitFor([this] { return m_socket->bytesToWrite() == 0 || !connected(); });
    if (!settled) {
        fail(QAbstractSocket::SocketTimeoutError);
        return false;
    }
    if (m_socket->bytesToWrite() != 0) {
        fail(m_socket->error());
        return false;
    }
    return true;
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
        const bool arrived = waitFor([this] { return m_socket->bytesAvailable() > 0 || !connected(); });
        char byte = 0;
        if (m_socket->getChar(&byte)) {
            reply.take(byte);
            continue;
        }
        if (!arrived)
            fail(QAbstractSocket::SocketTimeoutError);
        else if (m_socket->error() != QAbstractSocket::UnknownSocketError)
            fail(m_socket->error());
        else
            fail(QAbstractSocket::OperationError);
        buffer = reply.bytes();
        return false;
    }
    buffer = reply.bytes();
    return true;
}

bool TcpClient::CloseConnection()
{
    if (!m_socket)
        return false;
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_socket.reset();
    m_connectedPort = 0;
    return true;
}

} // namespace tallyhub
