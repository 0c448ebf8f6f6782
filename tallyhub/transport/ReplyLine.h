#pragma once

#include <QByteArray>

#include <optional>

namespace tallyhub {

// One reply as a port reads it byte by byte: at most room - 1 bytes (room counts the
// terminating NUL the reply once had), NUL bytes before the first stored one skipped. The
// reply is complete when it is full or its end byte is stored; with the end byte EOT also
// when, four bytes or more long, a reply that began with "]" ends in "]$" or one that began
// with "_" ends in "_04" (the bracket and hex forms of the end mark).
class ReplyLine {
public:
    ReplyLine(int room, std::optional<char> endByte);

    // Takes the next byte read; true when the reply is complete (bytes taken after that
    // are ignored).
    bool take(char byte);
    bool complete() const { return m_complete; }
    const QByteArray &bytes() const { return m_bytes; }

private:
    bool endsHere() const;

    qsizetype m_capacity;
    std::optional<char> m_endByte;
    QByteArray m_bytes;
    bool m_complete;
};

} // namespace tallyhub
