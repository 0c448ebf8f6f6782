#include "protocol/PacketEscape.h"

#include "protocol/ControlBytes.h"

namespace protocol {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

namespace {

constexpr char BracketMark = ']';
constexpr char HexMark = '_';
constexpr char UpperHexDigits[] = "0123456789ABCDEF";

bool isControlByte(char c)
{
    return static_cast<unsigned char>(c) < 0x20;
}

void appendHexEscape(QByteArray &out, char c)
{
    const auto value = static_cast<unsigned char>(c);
    out.append(HexMark);
    out.append(UpperHexDigits[value >> 4]);
    out.append(UpperHexDigits[value & 0x0F]);
}

// The byte an "_HH" at `at` stands for, or -1 when no two hexadecimal digits follow.
int hexEscapeAt(QByteArrayView text, qsizetype at)
{
    if (at + 2 >= text.size())
        return -1;
    const int high = hexDigitValue(text[at + 1]);
    const int low = hexDigitValue(text[at + 2]);
    if (high < 0 || low < 0)
        return -1;
    return high * 16 + low;
}

// The control byte a "]" + c at `at` stands for, or -1 when c is missing or out of 0x20-0x3F.
int bracketEscapeAt(QByteArrayView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return -1;
    const auto c = static_cast<unsigned char>(text[at + 1]);
    if (c < 0x20 || c > 0x3F)
        return -1;
    return c - 0x20;
}

} // namespace

QByteArray BracketEscape(QByteArrayView raw)
{
    QByteArray out;
    out.reserve(raw.size());
    for (const char c : raw) {
        if (isControlByte(c)) {
            out.append(BracketMark);
            out.append(static_cast<char>(c + 0x20));
        } else if (c == ']' || c == '^' || c == '_' || c == '~') {
            appendHexEscape(out, c);
        } else {
            out.append(c);
        }
    }
    return out;
}

QByteArray HexEscape(QByteArrayView raw)
{
    QByteArray out;
    out.reserve(raw.size());
    for (const char c : raw) {
        if (isControlByte(c) || c == HexMark)
            appendHexEscape(out, c);
        else
            out.append(c);
    }
    return out;
}

QByteArray escape(QByteArrayView raw, PacketForm form)
{
    switch (form) {
    case PacketForm::BracketEscape:
        return BracketEscape(raw);
    case PacketForm::HexEscape:
        return HexEscape(raw);
    case PacketForm::Raw:
        break;
    }
    return raw.toByteArray();
}

PacketForm formOf(QByteArrayView transmission)
{
    if (transmission.isEmpty())
        return PacketForm::Raw;
    if (transmission.front() == BracketMark)
        return PacketForm::BracketEscape;
    if (transmission.front() == HexMark)
        return PacketForm::HexEscape;
    return PacketForm::Raw;
}

QByteArray decode(QByteArrayView text, PacketForm form)
{
    if (form == PacketForm::Raw)
        return text.toByteArray();
    QByteArray out;
    out.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == HexMark) {
            if (const int value = hexEscapeAt(text, at); value >= 0) {
                out.append(static_cast<char>(value));
                at += 3;
                continue;
            }
        } else if (c == BracketMark && form == PacketForm::BracketEscape) {
            if (const int value = bracketEscapeAt(text, at); value >= 0) {
                out.append(static_cast<char>(value));
                at += 2;
                continue;
            }
        }
        out.append(c);
        ++at;
    }
    return out;
}

QByteArray decode(QByteArrayView transmission)
{
    return decode(transmission, formOf(transmission));
}

QByteArray decodeFromFirstCommand(QByteArrayView transmission)
{
    const QByteArray decoded = decode(transmission);
    const qsizetype start = decoded.indexOf(STX);
    return start < 0 ? QByteArray() : decoded.mid(start);
}

} // namespace protocol
