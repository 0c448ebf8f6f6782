#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace quillpad::settings {

// A Windows colour value, 0x00BBGGRR, as [CustomColors] of Quillpad.ini keeps it in lower-case
// hexadecimal ("ff0000" is blue).
class WindowsColor {
public:
    constexpr WindowsColor() = default;
    constexpr explicit WindowsColor(quint32 value) : m_value(value) {}

    // From and to 0xRRGGBB (red and blue bytes swapped).
    static constexpr WindowsColor fromRgb(quint32 rgb) { return WindowsColor(swapped(rgb)); }
    constexpr quint32 rgb() const { return swapped(m_value); }

    constexpr quint32 value() const { return m_value; }
    constexpr int red() const { return int(m_value & 0xFFu); }
    constexpr int green() const { return int(m_value >> 8 & 0xFFu); }
    constexpr int blue() const { return int(m_value >> 16 & 0xFFu); }

    // The hexadecimal number the text begins with, as scanf reads it; 0 when there is none.
    static WindowsColor parse(QByteArrayView text);
    // Lower-case hexadecimal without leading zeros ("%lx").
    QByteArray text() const;

    friend constexpr bool operator==(WindowsColor, WindowsColor) = default;

private:
    // The low three bytes in reverse order; the high byte is dropped.
    static constexpr quint32 swapped(quint32 v) { return (v & 0xFFu) << 16 | (v & 0xFF00u) | (v >> 16 & 0xFFu); }

    quint32 m_value = 0;
};

} // namespace quillpad::settings
