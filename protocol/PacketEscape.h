#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The forms in which a packet is written: raw bytes, or one of two printable forms.
// A whole file or transmission uses one form, told apart by its first byte.
namespace protocol {

enum class PacketForm {
    Raw,           // every byte stands for itself
    BracketEscape, // "]" marks a control byte
    HexEscape,     // "_" marks a byte by its value
};

// Control bytes 0x00-0x1F as "]" + chr(c + 0x20); data "]", "^", "_", "~" as "_5D", "_5E",
// "_5F", "_7E"; every other byte unchanged.
QByteArray BracketEscape(QByteArrayView raw);

// Control bytes 0x00-0x1F as "_" + two upper-case hexadecimal digits. A data "_" is written
// "_5F" too, since a reader decodes every "_HH" and a bare "_41" in data would not survive.
QByteArray HexEscape(QByteArrayView raw);

QByteArray escape(QByteArrayView raw, PacketForm form);

// The form a transmission is written in, by its first byte: "]" bracket, "_" hex, else raw.
PacketForm formOf(QByteArrayView transmission);

// The value of a hexadecimal digit of either case; -1 for any other character.
int hexDigitValue(char c);

// Decoding in a given form. Bracket: "]" + c (c from 0x20 to 0x3F) is the byte c - 0x20, and
// "_HH" that byte. Hex: "_HH" only; "]" is data. Hexadecimal digits in either case.
// An escape that is cut short or malformed keeps its marker as a data byte.
QByteArray decode(QByteArrayView text, PacketForm form);

// Decoding in the form the first byte names.
QByteArray decode(QByteArrayView transmission);

// The decoded transmission from its first STX on (the STX included); empty when none is found.
QByteArray decodeFromFirstCommand(QByteArrayView transmission);

} // namespace protocol
