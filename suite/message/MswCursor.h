#pragma once

#include <QByteArrayView>
#include <QtEndian>

// Reads the parts of a message file front to back, never past a limit; a read that does not
// fit gives nothing and leaves the cursor where it stands.
namespace suite::message::msw {

class MswCursor {
public:
    MswCursor(QByteArrayView bytes, qsizetype at, qsizetype limit) : m_bytes(bytes), m_at(at), m_limit(limit) {}

    qsizetype at() const { return m_at; }
    bool fits(qint64 count) const { return count >= 0 && count <= m_limit - m_at; }

    bool take(qint64 count, QByteArrayView &out)
    {
        if (!fits(count))
            return false;
        out = m_bytes.sliced(m_at, qsizetype(count));
        m_at += qsizetype(count);
        return true;
    }

    bool skip(qint64 count)
    {
        QByteArrayView ignored;
        return take(count, ignored);
    }

    // A little-endian number of `size` bytes (1, 2 or 4).
    bool number(int size, quint32 &out)
    {
        QByteArrayView bytes;
        if (!take(size, bytes))
            return false;
        out = 0;
        for (int i = size - 1; i >= 0; --i)
            out = (out << 8) | quint8(bytes[i]);
        return true;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at;
    qsizetype m_limit;
};

} // namespace suite::message::msw
