#pragma once

#include <QByteArray>
#include <QString>

// Small text routines of module Functions.
namespace diagnostics {

// A copy of any reply fit to show and log: every byte at or below 0x20 or above 0x7E is
// written as "[" + two upper-case hexadecimal digits + "]" (a blank is "[20]", CR LF "[0D][0A]").
QByteArray PrintableDump(const QByteArray &text);

// "192.168.001.010" -> "192.168.1.10": each dotted part read as the number it begins with
// (a part that is no number gives 0) and written back in decimal. Empty text stays empty.
QString NormaliseIpAddress(const QString &address);

// True when every character is "0"-"9" or "A"-"F" (lower case is not accepted); true for "".
bool IsHexText(QByteArrayView text);
bool IsHexText(QStringView text);

// The text with `pad` prepended once per character it falls short of `width`
// (so PadLeft("7", 2, "00") is "007"). A text as long as the width or longer is unchanged.
QByteArray PadLeft(const QByteArray &text, qint16 width, const QByteArray &pad);
QString PadLeft(const QString &text, qint16 width, const QString &pad);

// The value in upper-case hexadecimal without leading zeros, padded on the left to `width`
// with `pad`. A negative value is written in its four-digit 16-bit form (-1 -> "FFFF").
QByteArray HexPad(qint16 value, qint16 width, char pad);

} // namespace diagnostics
