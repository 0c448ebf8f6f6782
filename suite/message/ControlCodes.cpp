#include "suite/message/ControlCodes.h"

#include <limits>

// Reading a code's number back from its data string.
namespace suite::message {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int codeNumber(QByteArrayView dataString)
{
    qint64 value = 0;
    qsizetype digits = 0;
    while (digits < dataString.size() && isDigit(dataString[digits])) {
        value = value * 10 + (dataString[digits] - '0');
        if (value > std::numeric_limits<int>::max())
            return -1;
        ++digits;
    }
    // A character set whose text begins "15/" after its number.
    if ((value == 40115 || value == 40215) && digits == 5 && dataString.size() > 5 && dataString[5] == '/')
        return int(value / 100);
    return int(value);
}

int scannedCodeNumber(QByteArrayView dataString)
{
    if (dataString.size() < 3)
        return 0;
    int value = 0;
    for (qsizetype i = 0; i < 3; ++i) {
        if (!isDigit(dataString[i]))
            return 0;
        value = value * 10 + (dataString[i] - '0');
    }
    return value;
}

int bitmapId(int number)
{
    // Every custom hold time shares the picture in the slot of the unassigned 641.
    return number >= FirstHoldTimeNumber ? 740 : number + 99;
}

} // namespace suite::message
