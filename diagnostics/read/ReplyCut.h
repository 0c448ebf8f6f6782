#pragma once

#include <QByteArray>

// Fields of a reply counted from 1 at the first character of the first occurrence of its
// prefix; whatever stands before the prefix is ignored. Cuts never read outside the reply.
namespace diagnostics {

class ReplyCut {
public:
    // Raises error 5 when the reply does not hold the prefix.
    ReplyCut(const QByteArray &reply, const char *prefix);

    // `width` characters from `position` (fewer, or none, past the end of the reply).
    QByteArray at(qsizetype position, qsizetype width) const;
    // The hexadecimal digits that begin the field, as an unsigned number (none: 0).
    quint32 hexAt(qsizetype position, qsizetype width) const;
    // The byte's code at `position`, or -1 past the end of the reply.
    int codeAt(qsizetype position) const;
    // Characters from the prefix to the end of the reply.
    qsizetype length() const;

private:
    QByteArray m_reply;
    qsizetype m_prefixAt; // 1-based position in the reply
};

} // namespace diagnostics
