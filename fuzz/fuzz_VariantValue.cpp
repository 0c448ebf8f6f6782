// The values the socket object makes of received bytes, as GetData takes them: a type, at
// most a given number of the bytes held, and the bytes it used.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/VariantValue.h"

#include <algorithm>
#include <iterator>

using fuzz::check;
using namespace diagnostics;

namespace {

constexpr qint32 Types[] = {
    vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString, vbBoolean, vbByte,
    vbArray + vbInteger, vbArray + vbLong, vbArray + vbSingle, vbArray + vbDouble, vbArray + vbCurrency,
    vbArray + vbDate, vbArray + vbBoolean, vbArray + vbString, vbArray + vbByte,
};

// The types whose bytes survive the way back unchanged: no floating-point value (a NaN may
// change its bits), no Boolean (any non-zero is true), no text split at its line ends.
bool exactType(qint32 type)
{
    switch (type) {
    case vbInteger: case vbLong: case vbCurrency: case vbString: case vbByte:
    case vbArray + vbInteger: case vbArray + vbLong: case vbArray + vbCurrency: case vbArray + vbByte:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const qint32 type = Types[input.byte() % std::size(Types)];
    const qint32 maxLength = qint16(input.word());
    const QByteArray held = input.rest();
    if (held.isEmpty())
        return 0;
    const qsizetype n = maxLength >= 1 && maxLength <= held.size() ? maxLength : held.size();
    const QByteArrayView bytes = QByteArrayView(held).first(n);

    check(isReceivableType(type));
    qsizetype taken = -1;
    const QVariant value = valueFromBytes(type, bytes, taken);
    check(taken >= 1 && taken <= bytes.size());
    check(variantTypeOf(value) == type);

    const std::optional<QByteArray> back = valueBytes(value, QStringLiteral("\r\n"));
    check(back.has_value());
    if (exactType(type)) {
        // A number short of its size was read with high bytes 0.
        QByteArray expected = bytes.first(taken).toByteArray();
        if (back->size() > expected.size())
            expected.append(back->size() - expected.size(), '\0');
        check(*back == expected);
    }
    return 0;
}
