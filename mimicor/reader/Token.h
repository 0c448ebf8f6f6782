#pragma once

#include <QtGlobal>

// One token of a parsed text or string file: the opcode in the high half, its argument in the
// low half.
namespace mimicor {

using Token = quint32;

enum class TokenOp : quint16 {
    Character = 0,
    Mode = 1,
    Font = 2,
    Color = 3,
    AttributeOn = 4,
    AttributeOff = 5,
    NewLine = 6,
    NewPage = 7,
    ShadowColor = 8,
    CallStringFile = 16,
    Speed = 17,
    Field = 18,
    CallPicture = 19,
    PictureHold = 20,
    SpecialGraphic = 21,
    EndOfStringFile = 0xFFFE,
    EndOfTextFile = 0xFFFF,
};

// The bits that opcodes AttributeOn and AttributeOff carry.
namespace Attribute {
inline constexpr quint16 Wide = 1;
inline constexpr quint16 DoubleWide = 2;
inline constexpr quint16 DoubleHigh = 4;
inline constexpr quint16 FixedWidth = 8;
inline constexpr quint16 Flash = 16;
inline constexpr quint16 TrueDescenders = 32;
inline constexpr quint16 Shadow = 64;
} // namespace Attribute

constexpr Token makeToken(TokenOp op, quint16 argument)
{
    return (Token(quint16(op)) << 16) | argument;
}
constexpr TokenOp opOf(Token token)
{
    return TokenOp(quint16(token >> 16));
}
constexpr quint16 argumentOf(Token token)
{
    return quint16(token & 0xFFFF);
}

} // namespace mimicor
