#include "diagnostics/link/ReplyCollector.h"

#include "platform/RunTimeError.h"

#include <algorithm>

namespace diagnostics {

void RaiseReplyTooLong()
{
    throw platform::RunTimeError(platform::RunTimeError::OutOfStringSpace,
                                 QStringLiteral("Out of string space: more than %1 MB came without the end of a reply")
                                     .arg(MaxReplyBytes / (1024 * 1024)));
}

bool ReplyCollector::add(const QByteArray &piece)
{
    if (piece.isEmpty())
        return m_endSeen;
    if (piece.size() > MaxReplyBytes - m_text.size())
        RaiseReplyTooLong();
    const qsizetype from = std::max<qsizetype>(0, m_text.size() - std::max<qsizetype>(0, m_endMark.size() - 1));
    m_text += piece;
    if (!m_endSeen)
        m_endSeen = m_text.indexOf(m_endMark, from) >= 0;
    return m_endSeen;
}

} // namespace diagnostics
