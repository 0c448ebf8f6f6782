#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// How counter records and news files spell their numbers: single characters for bit sets,
// two hexadecimal digits for a time slot, eight decimal digits for a counter value.
namespace suite::counter {

// The largest value an eight-digit field holds.
inline constexpr quint32 MaxRecordValue = 99999999;
inline constexpr qsizetype RecordDigitsSize = 8;

// 0 to 15 as "0" to "9", "A" to "F"; any other value as "0".
char HexDigitChar(int value);

// "0" to "9", "A" to "F" as 0 to 15; any other character, lower-case letters included, as 0.
int HexDigitValue(char digit);

// The digit values of `digits` from the left, in base 16 for one or two characters and in
// base 10 for more, so a letter inside a decimal field adds 10 to 15 at its place.
quint32 ParseRecordDigits(QByteArrayView digits);

// Eight decimal digits, zero-padded. A value above the largest an eight-digit field holds is
// written as that largest value, so that a record always keeps its size.
QByteArray FormatRecordDigits(quint32 value);

} // namespace suite::counter
