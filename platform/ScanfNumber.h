#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// Numbers read as the C library's scanf reads "%d" and "%X": white space skipped, an optional
// sign, then digits (for "%X" an optional "0x" first). Reading starts at `at`, which moves past
// the number; nothing (and `at` unchanged) when no digit follows.
namespace platform::ScanfNumber {

// Beyond the range of int: the nearest end of the range.
std::optional<int> decimal(QByteArrayView text, qsizetype &at);
// Beyond 32 bits: all bits set. A minus sign gives the two's complement, as scanf does.
std::optional<quint32> hex(QByteArrayView text, qsizetype &at);

// The number a whole text begins with, 0 when it begins with none.
int leadingDecimal(QByteArrayView text);
quint32 leadingHex(QByteArrayView text);

} // namespace platform::ScanfNumber
