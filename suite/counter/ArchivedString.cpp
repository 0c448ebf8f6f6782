#include "suite/counter/ArchivedString.h"

#include <QtEndian>

#include <optional>

namespace suite::counter::ArchivedString {

namespace {

constexpr quint8 ByteEscape = 0xFF;
constexpr quint16 WordEscape = 0xFFFF;
// The largest length the 16-bit form carries; 0xFFFE marks a wide string in the archive.
constexpr quint32 LongestWordLength = 0xFFFD;

template <typename Number>
void appendLittleEndian(QByteArray &out, Number value)
{
    char bytes[sizeof(Number)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(Number));
}

// The little-endian number at `at`, moving past it; nothing when the bytes end first.
template <typename Number>
std::optional<Number> takeLittleEndian(QByteArrayView bytes, qsizetype &at)
{
    if (bytes.size() - at < qsizetype(sizeof(Number)))
        return std::nullopt;
    const Number value = qFromLittleEndian<Number>(bytes.data() + at);
    at += sizeof(Number);
    return value;
}

} // namespace

void append(QByteArray &out, QByteArrayView text)
{
    const auto length = quint64(text.size());
    if (length < ByteEscape) {
        out += char(length);
    } else {
        out += char(ByteEscape);
        if (length <= LongestWordLength) {
            appendLittleEndian(out, quint16(length));
        } else {
            appendLittleEndian(out, WordEscape);
            appendLittleEndian(out, quint32(length));
        }
    }
    out += text;
}

QByteArray encode(QByteArrayView text)
{
    QByteArray out;
    append(out, text);
    return out;
}

Read read(QByteArrayView bytes, qsizetype &at)
{
    if (at >= bytes.size())
        return {Read::Status::NoMore, {}};
    qsizetype next = at;
    quint32 length = quint8(bytes[next++]);
    if (length == ByteEscape) {
        const std::optional<quint16> word = takeLittleEndian<quint16>(bytes, next);
        if (!word)
            return {Read::Status::CutShort, {}};
        length = *word;
        if (length == WordEscape) {
            const std::optional<quint32> longLength = takeLittleEndian<quint32>(bytes, next);
            if (!longLength)
                return {Read::Status::CutShort, {}};
            length = *longLength;
        }
    }
    if (length > MaxReadLength)
        return {Read::Status::TooLong, {}};
    if (bytes.size() - next < qsizetype(length))
        return {Read::Status::CutShort, {}};
    Read result{Read::Status::Read, bytes.sliced(next, length).toByteArray()};
    at = next + length;
    return result;
}

} // namespace suite::counter::ArchivedString
