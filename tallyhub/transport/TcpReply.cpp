#include "tallyhub/transport/TcpReply.h"

#include <algorithm>

namespace tallyhub {

namespace {

constexpr char Eot = 0x04;

} // namespace

TcpReply::TcpReply(int room) : m_capacity(room > 1 ? room - 1 : 0), m_complete(m_capacity == 0)
{
    m_bytes.reserve(std::min<qsizetype>(m_capacity, 4096));
}

bool TcpReply::take(char byte)
{
    if (m_complete)
        return true;
    if (byte == '\0')
        return false;
    m_bytes.append(byte);
    m_ended = endsHere();
    m_complete = m_ended || m_bytes.size() >= m_capacity;
    return m_complete;
}

bool TcpReply::endsHere() const
{
    const qsizetype last = m_bytes.size() - 1;
    if (m_bytes[last] == Eot)
        return true;
    if (last >= 1 && m_bytes[last] == '$' && m_bytes[last - 1] == ']')
        return true;
    return last >= 2 && m_bytes[last - 2] == '@' && (last < 3 || m_bytes[last - 3] != '*');
}

} // namespace tallyhub
