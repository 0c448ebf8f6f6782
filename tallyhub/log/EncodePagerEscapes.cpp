#include "tallyhub/log/EncodePagerEscapes.h"

namespace tallyhub {

namespace {

bool stripped(char c)
{
    return c == ' ' || c == '\t' || c == '"' || c == '\'';
}

} // namespace

QByteArray EncodePagerEscapes(QByteArrayView bytes)
{
    QByteArray text;
    text.reserve(bytes.size() * 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto code = quint8(bytes[i]);
        const bool atAnEnd = i == 0 || i == bytes.size() - 1;
        if (code == '\\') {
            text += "\\\\";
        } else if (code < 0x20 || code >= 0x7f || (atAnEnd && stripped(char(code)))) {
            // Always three digits, so that a digit after the escape is not taken into it.
            text += '\\' + QByteArray::number(code).rightJustified(3, '0');
        } else {
            text += char(code);
        }
    }
    return text;
}

} // namespace tallyhub
