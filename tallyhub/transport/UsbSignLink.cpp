#include "tallyhub/transport/UsbSignLink.h"

#include "platform/Clock.h"

namespace tallyhub {

bool UsbSignLink::write(QByteArrayView bytes)
{
    return m_link->isOpen() && m_link->WriteText(bytes) == bytes.size();
}

bool UsbSignLink::writeWakeUp()
{
    m_link->WakeUp();
    m_link->WakeUp();
    return m_link->isOpen();
}

void UsbSignLink::afterChunk()
{
    platform::pumpPendingEvents();
}

SignLink::Reply UsbSignLink::readReply(int room)
{
    Reply reply;
    reply.ended = m_link->ReadReply(reply.bytes, room) > 0;
    return reply;
}

QByteArray UsbSignLink::readTimed(int room, int msPerByte)
{
    Q_UNUSED(room);
    Q_UNUSED(msPerByte);
    return {};
}

} // namespace tallyhub
