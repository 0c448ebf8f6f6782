#include "platform/ScanfNumber.h"

#include <algorithm>
#include <limits>

namespace platform::ScanfNumber {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Skips white space and a sign; true for a minus.
bool skipToDigits(QByteArrayView text, qsizetype &i)
{
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return negative;
}

} // namespace

std::optional<int> decimal(QByteArrayView text, qsizetype &at)
{
    qsizetype i = at;
    const bool negative = skipToDigits(text, i);
    const qsizetype first = i;
    qint64 magnitude = 0;
    constexpr qint64 Limit = qint64(std::numeric_limits<int>::max()) + 1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = std::min(Limit, magnitude * 10 + (text[i] - '0'));
        ++i;
    }
    if (i == first)
        return std::nullopt;
    at = i;
    const qint64 value = negative ? -magnitude : magnitude;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<quint32> hex(QByteArrayView text, qsizetype &at)
{
    qsizetype i = at;
    const bool negative = skipToDigits(text, i);
    // "0x" counts as a prefix only when a hex digit follows it; else the "0" is the number.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && hexDigit(text[i + 2]) >= 0)
        i += 2;
    const qsizetype first = i;
    quint64 value = 0;
    while (i < text.size() && hexDigit(text[i]) >= 0) {
        value = std::min<quint64>(0xFFFFFFFFu + quint64(1), value * 16 + quint64(hexDigit(text[i])));
        ++i;
    }
    if (i == first)
        return std::nullopt;
    at = i;
    const quint32 bits = value > 0xFFFFFFFFu ? 0xFFFFFFFFu : quint32(value);
    return negative ? quint32(0u - bits) : bits;
}

int leadingDecimal(QByteArrayView text)
{
    qsizetype at = 0;
    return decimal(text, at).value_or(0);
}

quint32 leadingHex(QByteArrayView text)
{
    qsizetype at = 0;
    return hex(text, at).value_or(0);
}

} // namespace platform::ScanfNumber
