#include "tallyhub/transport/ReplyLine.h"

#include "tallyhub/transport/SerialPort.h"

namespace tallyhub {

ReplyLine::ReplyLine(int room, std::optional<char> endByte)
    : m_capacity(room > 1 ? room - 1 : 0), m_endByte(endByte), m_complete(m_capacity == 0)
{
    m_bytes.reserve(std::min<qsizetype>(m_capacity, 4096));
}

bool ReplyLine::take(char byte)
{
    if (m_complete)
        return true;
    if (m_bytes.isEmpty() && byte == '\0')
        return false;
    m_bytes.append(byte);
    m_complete = m_bytes.size() >= m_capacity || endsHere();
    return m_complete;
}

bool ReplyLine::endsHere() const
{
    if (!m_endByte)
        return false;
    if (m_bytes.back() == *m_endByte)
        return true;
    if (*m_endByte != SerialPort::Eot || m_bytes.size() < 4)
        return false;
    return (m_bytes.front() == ']' && m_bytes.endsWith("]$")) || (m_bytes.front() == '_' && m_bytes.endsWith("_04"));
}

} // namespace tallyhub
