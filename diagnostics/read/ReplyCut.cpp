#include "diagnostics/read/ReplyCut.h"

#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

ReplyCut::ReplyCut(const QByteArray &reply, const char *prefix)
    : m_reply(reply)
    , m_prefixAt(platform::InStr(reply, prefix))
{
    if (m_prefixAt == 0)
        platform::raise(platform::RunTimeError::InvalidArgument);
}

QByteArray ReplyCut::at(qsizetype position, qsizetype width) const
{
    return platform::Mid(m_reply, m_prefixAt + position - 1, width);
}

quint32 ReplyCut::hexAt(qsizetype position, qsizetype width) const
{
    return quint32(platform::hexValue(at(position, width)));
}

int ReplyCut::codeAt(qsizetype position) const
{
    const qsizetype index = m_prefixAt + position - 2;
    return index < m_reply.size() ? quint8(m_reply.at(index)) : -1;
}

qsizetype ReplyCut::length() const
{
    return m_reply.size() - m_prefixAt + 1;
}

} // namespace diagnostics
