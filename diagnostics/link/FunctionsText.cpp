#include "diagnostics/link/FunctionsText.h"

#include "platform/RunTime.h"

#include <QStringList>

namespace diagnostics {

namespace {

bool isUpperHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

template <typename Text>
Text padLeft(const Text &text, qint16 width, const Text &pad)
{
    Text padded;
    for (qsizetype missing = width - text.size(); missing > 0; --missing)
        padded += pad;
    return padded + text;
}

} // namespace

QByteArray PrintableDump(const QByteArray &text)
{
    QByteArray printable;
    printable.reserve(text.size());
    for (char c : text) {
        const uchar code = uchar(c);
        if (code <= 0x20 || code > 0x7E)
            printable += '[' + QByteArray::number(code, 16).toUpper().rightJustified(2, '0') + ']';
        else
            printable += c;
    }
    return printable;
}

QString NormaliseIpAddress(const QString &address)
{
    if (address.isEmpty())
        return QString();
    QStringList parts = address.split(u'.');
    for (QString &part : parts)
        part = QString::number(platform::Val(part) + 0.0, 'g', 15); // + 0.0 writes "-0" as "0"
    return parts.join(u'.');
}

bool IsHexText(QByteArrayView text)
{
    for (char c : text) {
        if (!isUpperHexDigit(char16_t(uchar(c))))
            return false;
    }
    return true;
}

bool IsHexText(QStringView text)
{
    for (QChar c : text) {
        if (!isUpperHexDigit(c.unicode()))
            return false;
    }
    return true;
}

QByteArray PadLeft(const QByteArray &text, qint16 width, const QByteArray &pad)
{
    return padLeft(text, width, pad);
}

QString PadLeft(const QString &text, qint16 width, const QString &pad)
{
    return padLeft(text, width, pad);
}

QByteArray HexPad(qint16 value, qint16 width, char pad)
{
    return PadLeft(QByteArray::number(quint16(value), 16).toUpper(), width, QByteArray(1, pad));
}

} // namespace diagnostics
