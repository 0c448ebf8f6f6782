#include "kickstand/setup/FieldCheck.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace kickstand::setup {

namespace {

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> siteFieldRefusal(const QString &fieldLabel, const QString &text)
{
    if (text.contains(u';') || text.contains(u'"') || hasControlCharacter(text))
        return QStringLiteral("%1 can not contain \";\", a double quote or a control character.").arg(fieldLabel);
    return std::nullopt;
}

std::optional<QString> profileValueRefusal(const QString &fieldLabel, const QString &text)
{
    if (hasControlCharacter(text))
        return QStringLiteral("%1 can not contain a control character.").arg(fieldLabel);
    return std::nullopt;
}

bool isHostAddress(const QString &text)
{
    if (QHostAddress address; address.setAddress(text))
        return true;
    // A name of up to 253 characters in labels of 1 to 63; a name of digits and dots only is a
    // mistyped IPv4 address, not a host.
    static const QRegularExpression hostName(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,"
                       "61}[A-Za-z0-9])?)*\\.?$"));
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    return hostName.match(text).hasMatch() && !numeric.match(text).hasMatch();
}

bool isPortNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const int port = text.toInt();
    return port >= 1 && port <= 65535;
}

std::optional<QString> tcpipRefusal(const QString &ipAddress, const QString &port)
{
    if (!ipAddress.isEmpty() && !isHostAddress(ipAddress))
        return QStringLiteral("The IP Address must be an IPv4 or IPv6 address or a host name.");
    if (!port.isEmpty() && !isPortNumber(port))
        return QStringLiteral("The Port must be a number from 1 to 65535.");
    return std::nullopt;
}

std::optional<QString> modemRefusal(const QString &phoneNumber, const QString &dialingPrefix, const QString &initString)
{
    if (phoneNumber.isEmpty())
        return QString::fromLatin1(EmptyPhoneNumber);
    if (auto refusal = siteFieldRefusal(QStringLiteral("Phone Number"), phoneNumber))
        return refusal;
    if (auto refusal = profileValueRefusal(QStringLiteral("Dialing Prefix"), dialingPrefix))
        return refusal;
    return profileValueRefusal(QStringLiteral("Modem Init String"), initString);
}

} // namespace kickstand::setup
