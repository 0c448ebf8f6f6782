#include "mimicor/screen/GlyphCharacter.h"

#include "platform/Cp1252.h"

namespace mimicor::screen {

QChar GlyphCharacter(quint8 byte)
{
    if (byte == 0xA9)
        return QChar(0x00B0);
    if (byte == 0xAB)
        return QChar(u' ');
    switch (byte) {
    case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D:
        return QChar(u'?');
    default:
        break;
    }
    const char raw = char(byte);
    const QString text = platform::Cp1252::toUnicode(QByteArrayView(&raw, 1));
    return text.size() == 1 ? text[0] : QChar(u'?');
}

} // namespace mimicor::screen
