#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// Hexadecimal numbers read as the C library's scanf reads "%lX" with a 32-bit long: white
// space skipped, an optional sign, an optional "0x", then hex digits.
namespace quillpad::settings::ScanfHex {

// Reading starts at `at`, which moves past the number; nothing (and `at` unchanged) when no
// digit follows. Beyond 32 bits: all bits set. A minus sign gives the two's complement.
std::optional<quint32> read(QByteArrayView text, qsizetype &at);

// The number a whole text begins with, 0 when it begins with none.
quint32 leading(QByteArrayView text);

} // namespace quillpad::settings::ScanfHex
