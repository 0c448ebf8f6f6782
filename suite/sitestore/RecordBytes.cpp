#include "suite/sitestore/RecordBytes.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace suite::sitestore {

void RecordWriter::reserve(qsizetype size)
{
    if (size > m_bytes.size())
        m_bytes.resize(size);
}

// A record is written field by field, often a few bytes at a time: into room made ahead.
void RecordWriter::put(const void *data, qsizetype size)
{
    // An empty text may have no bytes at all to point at.
    if (size == 0)
        return;
    if (m_size + size > m_bytes.size())
        reserve(std::max(2 * m_bytes.size(), m_size + size));
    std::memcpy(m_bytes.data() + m_size, data, size_t(size));
    m_size += size;
}

void RecordWriter::field(qint32 value)
{
    char bytes[NumberSize];
    qToLittleEndian(value, bytes);
    put(bytes, NumberSize);
}

void RecordWriter::field(QByteArrayView text)
{
    Q_ASSERT(text.size() <= std::numeric_limits<qint32>::max());
    field(qint32(text.size()));
    put(text.data(), text.size());
}

QByteArray RecordWriter::take()
{
    m_bytes.truncate(m_size);
    m_size = 0;
    return std::move(m_bytes);
}

QString describe(RecordError error)
{
    switch (error) {
    case RecordError::None:
        return QString();
    case RecordError::CutShort:
        return QStringLiteral("The site record ends before its last field.");
    case RecordError::LengthPastEnd:
        return QStringLiteral("A text of the site record is longer than the bytes left in it.");
    case RecordError::NegativeLength:
        return QStringLiteral("A text of the site record has a negative length.");
    case RecordError::CountPastEnd:
        return QStringLiteral("A count of the site record is negative or larger than the record can hold.");
    }
    return QString();
}

void RecordReader::fail(RecordError error, qsizetype at)
{
    m_error = error;
    m_errorAt = at;
}

void RecordReader::field(QByteArray &text)
{
    text = textView().toByteArray();
}

qint32 RecordReader::count(qsizetype minimumItemSize)
{
    const qsizetype start = m_at;
    const qint32 items = number();
    if (failed())
        return 0;
    if (items < 0 || items > remaining() / minimumItemSize) {
        fail(RecordError::CountPastEnd, start);
        return 0;
    }
    return items;
}

} // namespace suite::sitestore
