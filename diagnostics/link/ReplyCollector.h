#pragma once

#include <QByteArray>

#include <utility>

namespace diagnostics {

// The most any wait keeps of one reply. The largest reply a read takes (a memory dump) is
// tens of kilobytes; only a line that talks on and on without the end of a reply gets here.
inline constexpr qsizetype MaxReplyBytes = 4 * 1024 * 1024;

// Raises the run-time error (14, out of string space) of a reply that ran past MaxReplyBytes
// without its end.
[[noreturn]] void RaiseReplyTooLong();

// What a wait has collected of a reply, and whether its end mark has come. The mark is
// looked for only in what arrived since the last look (with the bytes before it that a mark
// split over two arrivals begins in). A piece that would take the text past MaxReplyBytes is
// not kept: add raises instead (RaiseReplyTooLong).
class ReplyCollector {
public:
    explicit ReplyCollector(QByteArray endMark) : m_endMark(std::move(endMark)) {}

    // True once the end mark stands anywhere in the text collected.
    bool add(const QByteArray &piece);
    bool endSeen() const { return m_endSeen; }
    const QByteArray &text() const { return m_text; }

private:
    QByteArray m_endMark;
    QByteArray m_text;
    bool m_endSeen = false;
};

} // namespace diagnostics
