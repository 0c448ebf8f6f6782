#include "quillpad/settings/ScanfHex.h"

#include <algorithm>

namespace quillpad::settings::ScanfHex {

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

} // namespace

std::optional<quint32> read(QByteArrayView text, qsizetype &at)
{
    qsizetype i = at;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // "0x" counts as a prefix only when a hex digit follows it; else the "0" is the number.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && hexDigit(text[i + 2]) >= 0)
        i += 2;
    const qsizetype first = i;
    constexpr quint64 Beyond = quint64(0xFFFFFFFFu) + 1;
    quint64 value = 0;
    while (i < text.size() && hexDigit(text[i]) >= 0)
        value = std::min(Beyond, value * 16 + quint64(hexDigit(text[i++])));
    if (i == first)
        return std::nullopt;
    at = i;
    const quint32 bits = value == Beyond ? 0xFFFFFFFFu : quint32(value);
    return negative ? quint32(0u - bits) : bits;
}

quint32 leading(QByteArrayView text)
{
    qsizetype at = 0;
    return read(text, at).value_or(0);
}

} // namespace quillpad::settings::ScanfHex
