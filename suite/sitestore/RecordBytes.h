#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <array>
#include <cstddef>

// The byte form of the site database's records: every number four bytes little-endian, every
// text a four-byte little-endian length followed by that many bytes, with no terminator.
//
// A record lists its fields once, to a visitor that calls field() on each in file order; the
// writer, the reader and the size count below are such visitors.
namespace suite::sitestore {

inline constexpr qsizetype NumberSize = 4;

class RecordWriter {
public:
    void reserve(qsizetype size);
    void field(qint32 value);
    void field(QByteArrayView text);
    template <typename T, std::size_t N>
    void field(const std::array<T, N> &fields)
    {
        for (const T &each : fields)
            field(each);
    }

    QByteArray bytes() const { return m_bytes.first(m_size); }
    // The bytes written, the writer left empty.
    QByteArray take();

private:
    void put(const void *data, qsizetype size);

    QByteArray m_bytes; // of m_size bytes written, the rest room for more
    qsizetype m_size = 0;
};

// The number of bytes the writer would write for the same fields.
class RecordSize {
public:
    void field(qint32) { m_total += NumberSize; }
    void field(QByteArrayView text) { m_total += NumberSize + text.size(); }
    template <typename T, std::size_t N>
    void field(const std::array<T, N> &fields)
    {
        for (const T &each : fields)
            field(each);
    }

    qsizetype total() const { return m_total; }

private:
    qsizetype m_total = 0;
};

// Why bytes are not a record.
enum class RecordError {
    None,
    CutShort,       // the bytes end inside a number or a text's length
    LengthPastEnd,  // a text's length runs past the end of the bytes
    NegativeLength, // a text's length is below zero
    CountPastEnd,   // a count is below zero or names more items than the bytes can hold
};

QString describe(RecordError error);

// Reads the fields of a record from the front of the bytes. The first failure stops the reader
// where it stands: it is kept, and every later field reads as 0 or an empty text without the
// bytes being looked at again.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView bytes) : m_bytes(bytes) {}

    void field(qint32 &value) { value = number(); }
    void field(QByteArray &text);
    template <typename T, std::size_t N>
    void field(std::array<T, N> &fields)
    {
        for (T &each : fields)
            field(each);
    }
    // The number of items that follow, each at least `minimumItemSize` bytes long.
    qint32 count(qsizetype minimumItemSize);
    // A text read as field() reads it, left in the bytes.
    QByteArrayView textView()
    {
        const qsizetype start = m_at;
        const qint32 length = number();
        if (failed())
            return {};
        if (length < 0 || length > remaining()) {
            fail(length < 0 ? RecordError::NegativeLength : RecordError::LengthPastEnd, start);
            return {};
        }
        const QByteArrayView text = m_bytes.sliced(m_at, length);
        m_at += length;
        return text;
    }

    bool failed() const { return m_error != RecordError::None; }
    RecordError error() const { return m_error; }
    // Where the failing field begins.
    qsizetype errorAt() const { return m_errorAt; }
    // The bytes read so far.
    qsizetype position() const { return m_at; }

private:
    qint32 number()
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
    qsizetype remaining() const { return m_bytes.size() - m_at; }
    void fail(RecordError error, qsizetype at);

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    RecordError m_error = RecordError::None;
    qsizetype m_errorAt = -1;
};

// Reads past the fields of a record as the reader above reads them, keeping nothing.
class RecordSkipper {
public:
    explicit RecordSkipper(RecordReader &in) : m_in(in) {}
    void field(qint32)
    {
        qint32 value = 0;
        m_in.field(value);
    }
    void field(QByteArrayView) { m_in.textView(); }
    template <typename T, std::size_t N>
    void field(const std::array<T, N> &fields)
    {
        for (const T &each : fields)
            field(each);
    }

private:
    RecordReader &m_in;
};

} // namespace suite::sitestore
