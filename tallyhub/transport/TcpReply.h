#pragma once

#include <QByteArray>

namespace tallyhub {

// A reply from a sign's network adapter as it is read byte by byte: NUL bytes anywhere are
// skipped, every other byte is stored, at most room - 1 of them. The reply ends after EOT is
// stored, after "$" is stored right after "]", or after a byte is stored whose second
// predecessor is "@" (0x40) and whose third predecessor is not "*" (a reply whose "@" is its
// first byte has no third predecessor and ends there as well). A full reply is complete too.
class TcpReply {
public:
    explicit TcpReply(int room);

    // Takes the next byte received; true when the reply is complete (bytes taken after that
    // are ignored).
    bool take(char byte);
    bool complete() const { return m_complete; }
    // True when an end rule, not the room, completed it.
    bool ended() const { return m_ended; }
    const QByteArray &bytes() const { return m_bytes; }

private:
    bool endsHere() const;

    qsizetype m_capacity;
    QByteArray m_bytes;
    bool m_complete;
    bool m_ended = false;
};

} // namespace tallyhub
