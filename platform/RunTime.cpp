#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform {

namespace {

template <typename View>
double leadingNumber(const View &text)
{
    std::string digits;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) -> char {
        return k < n ? char(text.at(k)) : '\0';
    };
    while (at(i) == ' ' || at(i) == '\t')
        ++i;
    if (at(i) == '+' || at(i) == '-')
        digits += at(i++);
    bool any = false;
    while (at(i) >= '0' && at(i) <= '9') {
        digits += at(i++);
        any = true;
    }
    if (at(i) == '.') {
        digits += at(i++);
        while (at(i) >= '0' && at(i) <= '9') {
            digits += at(i++);
            any = true;
        }
    }
    if (!any)
        return 0.0;
    if (at(i) == 'e' || at(i) == 'E') {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (at(j) == '+' || at(j) == '-')
            exponent += at(j++);
        if (at(j) >= '0' && at(j) <= '9') {
            while (at(j) >= '0' && at(j) <= '9')
                exponent += at(j++);
            digits += exponent;
        }
    }
    return std::strtod(digits.c_str(), nullptr);
}

} // namespace

double Val(QByteArrayView text)
{
    return leadingNumber(text);
}

double ValIgnoringBlanks(QByteArray text)
{
    text.replace(' ', "").replace('\t', "").replace('\n', "");
    return leadingNumber(text);
}

double Val(QStringView text)
{
    std::string ascii;
    for (QChar c : text)
        ascii += c.unicode() < 128 ? char(c.unicode()) : '\x7f';
    return leadingNumber(QByteArrayView(ascii.data(), qsizetype(ascii.size())));
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

qint16 toInteger(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        raise(RunTimeError::Overflow);
    return qint16(rounded);
}

QByteArray numberText(qint64 value)
{
    QByteArray text = QByteArray::number(value);
    return value >= 0 ? ' ' + text : text;
}

namespace {

template <typename Text>
Text midOf(const Text &text, qsizetype start, qsizetype length)
{
    if (start < 1 || length < -1)
        raise(RunTimeError::InvalidArgument);
    if (start > text.size())
        return Text();
    return length < 0 ? text.mid(start - 1) : text.mid(start - 1, length);
}

} // namespace

QByteArray Mid(const QByteArray &text, qsizetype start, qsizetype length)
{
    return midOf(text, start, length);
}

QString Mid(const QString &text, qsizetype start, qsizetype length)
{
    return midOf(text, start, length);
}

QByteArray Left(const QByteArray &text, qsizetype length)
{
    if (length < 0)
        raise(RunTimeError::InvalidArgument);
    return text.left(length);
}

QByteArray Right(const QByteArray &text, qsizetype length)
{
    if (length < 0)
        raise(RunTimeError::InvalidArgument);
    return text.right(length);
}

qsizetype InStr(qsizetype start, const QByteArray &haystack, QByteArrayView needle)
{
    if (start < 1)
        raise(RunTimeError::InvalidArgument);
    if (start > haystack.size() + 1)
        return 0;
    if (needle.isEmpty())
        return start;
    const qsizetype found = haystack.indexOf(needle, start - 1);
    return found < 0 ? 0 : found + 1;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

namespace {

quint64 hexDigitsValue(QByteArrayView text, bool skipLeadingBlanks)
{
    quint64 value = 0;
    bool leading = skipLeadingBlanks;
    for (char c : text) {
        if (leading && (c == ' ' || c == '\t'))
            continue;
        leading = false;
        if (!isHexDigit(c))
            break;
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        value = (value << 4) | quint64(digit);
    }
    return value;
}

} // namespace

quint64 hexValue(QByteArrayView text)
{
    return hexDigitsValue(text, false);
}

qint16 hexValue16(QByteArrayView text)
{
    return qint16(quint16(hexValue(text) & 0xFFFF));
}

quint16 lenientHexValue(QByteArrayView text)
{
    return quint16(hexDigitsValue(text, true) & 0xFFFF);
}

qint16 lenientHexValue16(QByteArrayView text)
{
    return qint16(lenientHexValue(text));
}

} // namespace platform
