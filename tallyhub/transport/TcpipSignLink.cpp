#include "tallyhub/transport/TcpipSignLink.h"

#include "platform/Clock.h"

namespace tallyhub {

TcpipSignLink::TcpipSignLink(std::unique_ptr<TcpClient> client, platform::Clock &clock)
    : m_client(std::move(client)), m_clock(clock)
{
}

bool TcpipSignLink::write(QByteArrayView bytes)
{
    return m_client && m_client->Send(bytes);
}

bool TcpipSignLink::writeWithMore(QByteArrayView bytes)
{
    return m_client && m_client->Send(bytes, TcpClient::MoreFollows);
}

bool TcpipSignLink::writeWakeUp()
{
    // A frame or a file follows the NULs at once.
    return writeWithMore(QByteArray(WakeUpNuls, '\0'));
}

void TcpipSignLink::afterChunk()
{
    platform::pumpPendingEvents();
}

SignLink::Reply TcpipSignLink::readReply(int room)
{
    Reply reply;
    if (m_client)
        reply.ended = m_client->ReceiveReply(reply.bytes, room);
    return reply;
}

QByteArray TcpipSignLink::readTimed(int room, int msPerByte)
{
    Q_UNUSED(room);
    Q_UNUSED(msPerByte);
    return {};
}

void TcpipSignLink::setPort(quint16 port)
{
    if (m_client)
        m_client->SetPort(port);
}

int TcpipSignLink::lastSocketError() const
{
    return m_client ? m_client->LastError() : m_closedError;
}

void TcpipSignLink::close()
{
    if (!m_client)
        return;
    platform::pumpEventsFor(m_clock, ClosePauseMs);
    m_client->CloseConnection();
    m_closedError = m_client->LastError();
    m_client.reset();
}

} // namespace tallyhub
