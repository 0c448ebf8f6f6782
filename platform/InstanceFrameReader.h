#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace platform {

// One message of the instance channel: a kind, two numbers and bytes. On the wire: kind,
// first, second and the length of the bytes, each a big-endian 32-bit number, then the bytes.
struct InstanceFrame {
    static constexpr qsizetype HeaderSize = 16;
    static constexpr qint32 MaxData = 1024 * 1024;

    qint32 kind = 0;
    qint32 first = 0;
    qint32 second = 0;
    QByteArray data;

    QByteArray encoded() const;
    friend bool operator==(const InstanceFrame &, const InstanceFrame &) = default;
};

// Cuts the bytes that arrive on one connection into frames. A header that announces a
// negative length or more than MaxData bytes is an error: the reader stops there and takes
// nothing more, so a peer can never make it hold more than one frame's worth.
class InstanceFrameReader {
public:
    enum class Error { None, NegativeLength, TooLong };

    // Takes the next bytes of the connection; returns the frames they complete, in order.
    QList<InstanceFrame> feed(QByteArrayView bytes);

    Error error() const { return m_error; }
    // Part of a frame has arrived and waits for the rest.
    bool midFrame() const { return !m_pending.isEmpty(); }

private:
    QByteArray m_pending;
    Error m_error = Error::None;
};

} // namespace platform
