#include "tallyhub/engine/SerialSignLink.h"

#include "tallyhub/transport/SerialPort.h"

namespace tallyhub {

bool SerialSignLink::isOpen() const
{
    return m_port.isOpen();
}

bool SerialSignLink::write(QByteArrayView bytes)
{
    return m_port.isOpen() && m_port.Write(bytes);
}

bool SerialSignLink::writeWakeUp()
{
    return write(QByteArray(WakeUpNuls, '\0'));
}

void SerialSignLink::afterChunk()
{
    if (m_port.isOpen())
        WaitAfterSerialChunk(m_port, m_clock, m_delay);
}

SignLink::Reply SerialSignLink::readReply(int room)
{
    Reply reply;
    if (!m_port.isOpen())
        return reply;
    reply.ended = m_port.ReadLine(reply.bytes, room, SerialPort::Eot) > 0;
    return reply;
}

QByteArray SerialSignLink::readTimed(int room, int msPerByte)
{
    QByteArray bytes;
    if (m_port.isOpen())
        m_port.ReadTimed(bytes, room, msPerByte);
    return bytes;
}

qint64 SerialSignLink::bytesInTransit()
{
    return m_port.isOpen() ? m_port.BytesInTransit() : 0;
}

QString SerialSignLink::failureText() const
{
    return m_port.lastError();
}

void SerialSignLink::close()
{
    m_port.Close();
}

} // namespace tallyhub
