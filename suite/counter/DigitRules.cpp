#include "suite/counter/DigitRules.h"

#include <algorithm>

namespace suite::counter {

char HexDigitChar(int value)
{
    if (value < 0 || value > 15)
        return '0';
    return "0123456789ABCDEF"[value];
}

int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return 0;
}

quint32 ParseRecordDigits(QByteArrayView digits)
{
    const quint32 base = digits.size() < 3 ? 16 : 10;
    quint32 value = 0;
    for (char digit : digits)
        value = value * base + quint32(HexDigitValue(digit));
    return value;
}

QByteArray FormatRecordDigits(quint32 value)
{
    return QByteArray::number(std::min(value, MaxRecordValue)).rightJustified(RecordDigitsSize, '0');
}

} // namespace suite::counter
