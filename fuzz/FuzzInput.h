#pragma once

#include "platform/RunTimeError.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the input as bytes, a reader that takes the parser's small
// arguments off its front, and the checks.
namespace fuzz {

// The input as a byte array of its own. Not a raw-data view of the input: Qt reads the
// terminating NUL of a byte array in places (lastIndexOf reads one past the end), which a
// view lacks, and a view at the end of a page faults there.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Takes arguments off the front of the input; what remains is the bytes to parse. An input
// that runs out gives zeros.
class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size) : m_bytes(bytesOf(data, size)) {}

    quint8 byte() { return m_at < m_bytes.size() ? quint8(m_bytes[m_at++]) : 0; }
    quint16 word() { return quint16(byte() | (byte() << 8)); }

    // The next `count` bytes (fewer at the end).
    QByteArray take(qsizetype count)
    {
        const qsizetype taken = std::min(count, m_bytes.size() - m_at);
        m_at += taken;
        return QByteArray(m_bytes.constData() + m_at - taken, taken);
    }

    QByteArray rest() const { return QByteArray(m_bytes.constData() + m_at, m_bytes.size() - m_at); }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// A broken invariant stops the fuzzer with a crash, which it records with its input.
inline void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Runs a parse; true when it raised a numbered run-time error, the answer a parser may give
// to bad bytes. Any other exception escapes and is reported as a crash.
template <typename Parse>
bool raises(Parse &&parse)
{
    try {
        parse();
    } catch (const platform::RunTimeError &) {
        return true;
    }
    return false;
}

// Runs a parse that may raise a numbered run-time error.
template <typename Parse>
void tolerate(Parse &&parse)
{
    raises(parse);
}

} // namespace fuzz
