#pragma once

#include <QByteArray>
#include <QString>

// Small text and number helpers with the semantics the sign tools were written against:
// 1-based positions, cuts that never read outside the text, and the number a text begins with.
namespace platform {

// The number a text begins with: leading blanks and tabs skipped, an optional sign, digits,
// an optional fraction and exponent. A text that does not begin with a number gives 0 ("nan"
// and "inf" among them). Never NaN: a number too large for a double gives an infinity of its
// sign, one too small 0.
double Val(QByteArrayView text);
double Val(QStringView text);
// Val of a text whose blanks, tabs and line feeds are left out wherever they stand, as the
// sign's temperature fields are read ("- 15" is -15).
double ValIgnoringBlanks(QByteArray text);

// Rounds to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Rounds half to even into a signed 16-bit integer; raises error 6 when it does not fit
// (an infinity or NaN included).
qint16 toInteger(double value);

// A number's text with the leading blank a non-negative number is written with (" 5", "-5").
QByteArray numberText(qint64 value);

// Mid of a text: `length` characters from the 1-based `start` (all that remain when
// `length` is negative-one). Past the end gives a shorter or empty text. A start below 1
// or a length below -1 raises error 5.
QByteArray Mid(const QByteArray &text, qsizetype start, qsizetype length = -1);
QString Mid(const QString &text, qsizetype start, qsizetype length = -1);
QByteArray Left(const QByteArray &text, qsizetype length);
QByteArray Right(const QByteArray &text, qsizetype length);

// 1-based position of `needle` in `haystack` at or after `start`, 0 when absent. An empty
// needle is found at `start` (when `start` lies within the text or just past it).
// A start below 1 raises error 5.
qsizetype InStr(qsizetype start, const QByteArray &haystack, QByteArrayView needle);
inline qsizetype InStr(const QByteArray &haystack, QByteArrayView needle)
{
    return InStr(1, haystack, needle);
}

// The value of the hexadecimal digits a text begins with (either case), stopping at the
// first character that is not one; 0 when there is none.
quint64 hexValue(QByteArrayView text);

// The same read as a signed 16-bit field: the low 16 bits of the value ("FFFF" -> -1).
qint16 hexValue16(QByteArrayView text);

// The read of a hexadecimal reply field: leading blanks and tabs are skipped, as Val skips
// them, then digits of either case count up to the first other character; no digit gives 0.
// The low 16 bits of the value, unsigned ("FFFF" -> 65535) and signed ("FFFF" -> -1,
// " 0A" -> 10, "1 2" -> 1, "7G" -> 7).
quint16 lenientHexValue(QByteArrayView text);
qint16 lenientHexValue16(QByteArrayView text);

bool isHexDigit(char c);

} // namespace platform
