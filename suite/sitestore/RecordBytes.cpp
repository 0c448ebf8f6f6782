#include "suite/sitestore/RecordBytes.h"

#include <QtEndian>

#include <limits>

namespace suite::sitestore {

void RecordWriter::field(qint32 value)
{
    char bytes[NumberSize];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, NumberSize);
}

void RecordWriter::field(QByteArrayView text)
{
    Q_ASSERT(text.size() <= std::numeric_limits<qint32>::max());
    field(qint32(text.size()));
    m_bytes.append(text);
}

void RecordSkipper::field(qint32)
{
    qint32 value = 0;
    m_in.field(value);
}

void RecordSkipper::field(QByteArrayView)
{
    m_in.textView();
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

qint32 RecordReader::number()
{
    if (failed())
        return 0;
    if (remaining() < NumberSize) {
        fail(RecordError::CutShort, m_at);
        return 0;
    }
    const qint32 value = qFromLittleEndian<qint32>(m_bytes.data() + m_at);
    m_at += NumberSize;
    return value;
}

void RecordReader::field(qint32 &value)
{
    value = number();
}

void RecordReader::field(QByteArray &text)
{
    text = textView().toByteArray();
}

QByteArrayView RecordReader::textView()
{
    const qsizetype start = m_at;
    const qint32 length = number();
    if (failed())
        return {};
    if (length < 0) {
        fail(RecordError::NegativeLength, start);
        return {};
    }
    if (length > remaining()) {
        fail(RecordError::LengthPastEnd, start);
        return {};
    }
    const QByteArrayView text = m_bytes.sliced(m_at, length);
    m_at += length;
    return text;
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
