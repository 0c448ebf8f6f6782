#include "diagnostics/configure/EthernetAddressText.h"

#include "diagnostics/link/FunctionsText.h"

#include <QList>

namespace diagnostics {

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDecimalDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// `count` parts of one to `width` characters each passing `accepted`.
template <typename Accepted>
bool hasParts(QStringView text, QChar separator, qsizetype count, qsizetype width, Accepted accepted)
{
    const QList<QStringView> parts = text.split(separator);
    if (parts.size() != count)
        return false;
    for (const QStringView part : parts) {
        if (part.isEmpty() || part.size() > width)
            return false;
        for (const QChar c : part) {
            if (!accepted(c))
                return false;
        }
    }
    return true;
}

} // namespace

bool IsValidIpAddress(QStringView text)
{
    if (!hasParts(text, u'.', 4, 3, isDecimalDigit))
        return false;
    for (const QStringView part : text.split(u'.')) {
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

QByteArray PadIpAddress(QStringView text)
{
    QList<QByteArray> parts;
    for (const QStringView part : text.trimmed().split(u'.').mid(0, 4))
        parts.append(PadLeft(QByteArray::number(part.toInt()), 3, "0"));
    return parts.join('.');
}

bool IsValidMacAddress(QStringView text)
{
    return hasParts(text, u'-', 6, 2, isHexDigit);
}

QByteArray FormatMacAddress(QStringView text)
{
    QList<QByteArray> parts;
    for (const QStringView part : text.trimmed().split(u'-').mid(0, 6))
        parts.append(PadLeft(part.toLatin1().toUpper(), 2, "0"));
    return parts.join('-');
}

std::optional<quint16> PortNumberOf(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    quint32 port = 0;
    for (const QChar c : text) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        port = port * 10 + quint32(c.unicode() - u'0');
        if (port > 65535)
            return std::nullopt;
    }
    if (port == 0)
        return std::nullopt;
    return quint16(port);
}

} // namespace diagnostics
