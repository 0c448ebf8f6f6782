#include "tallyhub/queue/JobEntry.h"

#include "platform/Cp1252.h"

namespace tallyhub {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QByteArray DecodePagerEscapes(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i < text.size() && text[i] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        int value = 0;
        int digits = 0;
        while (digits < 3 && i + digits < text.size() && isDigit(text[i + digits])) {
            const int next = value * 10 + (text[i + digits] - '0');
            if (next > 255)
                break; // the digit stays as text
            value = next;
            ++digits;
        }
        // No digit: code 0, and the character after the backslash is copied as it is.
        out += char(value);
        i += digits;
    }
    return out;
}

QByteArray pagerText(const QString &deviceText, const suite::profile::SenderDevice &device, QByteArrayView address)
{
    QByteArray text = platform::Cp1252::fromUnicode(deviceText);
    if (device.modem == 0)
        text = DecodePagerEscapes(text);
    static constexpr QByteArrayView CapCode = "[CAP CODE]";
    const qsizetype at = text.indexOf(CapCode);
    if (at >= 0)
        text.replace(at, CapCode.size(), address.toByteArray());
    return text;
}

} // namespace tallyhub
