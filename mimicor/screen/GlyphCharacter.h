#pragma once

#include <QChar>

namespace mimicor::screen {

// The character a font's glyph for a byte shows: 0x20-0x7F as ASCII, 0x80-0xD9 as the
// Windows-1252 character of the same byte, except that 0xA9 is a degree sign and 0xAB a
// blank; a byte the code page leaves undefined shows "?".
QChar GlyphCharacter(quint8 byte);

} // namespace mimicor::screen
