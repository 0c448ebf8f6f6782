#include "platform/InstanceFrameReader.h"

#include <QtEndian>

namespace platform {

namespace {

qint32 numberAt(const char *bytes)
{
    return qFromBigEndian<qint32>(bytes);
}

void appendNumber(QByteArray &bytes, qint32 number)
{
    char raw[4];
    qToBigEndian(number, raw);
    bytes.append(raw, 4);
}

} // namespace

QByteArray InstanceFrame::encoded() const
{
    QByteArray bytes;
    bytes.reserve(HeaderSize + data.size());
    appendNumber(bytes, kind);
    appendNumber(bytes, first);
    appendNumber(bytes, second);
    appendNumber(bytes, qint32(data.size()));
    bytes.append(data);
    return bytes;
}

QList<InstanceFrame> InstanceFrameReader::feed(QByteArrayView bytes)
{
    QList<InstanceFrame> frames;
    if (m_error != Error::None)
        return frames;
    m_pending.append(bytes);
    qsizetype at = 0;
    while (m_pending.size() - at >= InstanceFrame::HeaderSize) {
        const char *header = m_pending.constData() + at;
        const qint32 length = numberAt(header + 12);
        if (length < 0 || length > InstanceFrame::MaxData) {
            m_error = length < 0 ? Error::NegativeLength : Error::TooLong;
            m_pending.clear();
            return frames;
        }
        if (m_pending.size() - at - InstanceFrame::HeaderSize < length)
            break;
        frames.append({numberAt(header), numberAt(header + 4), numberAt(header + 8),
                       m_pending.mid(at + InstanceFrame::HeaderSize, length)});
        at += InstanceFrame::HeaderSize + length;
    }
    m_pending.remove(0, at);
    return frames;
}

} // namespace platform
