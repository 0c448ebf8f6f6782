#include "suite/profile/DriversFile.h"

#include "suite/profile/ProfileNames.h"

#include "platform/Folders.h"

namespace suite::profile {

using Change = platform::ProfileFile::Change;

QString DriversFile::path(const QString &programFolder)
{
    return platform::Folders::shippedFile(QStringLiteral("drivers.ini"), programFolder);
}

DriversFile DriversFile::read(const QString &programFolder)
{
    return DriversFile(platform::ProfileFile(path(programFolder)).read());
}

QStringList DriversFile::devices() const
{
    return m_file.numberedList(Sections::Devices, Stems::Device, MaxValueLength);
}

QList<Change> DriversFile::copyOf(const QString &name) const
{
    const QByteArray notFound = "NotFound";
    constexpr int unread = -1;
    QList<Change> changes;
    const auto copyText = [&](const QString &key) {
        const QByteArray value = m_file.value(name, key, notFound, MaxValueLength);
        if (value != notFound)
            changes.append(Change::set(name, key, value));
    };
    const auto copyInteger = [&](const QString &key) {
        const int value = m_file.integer(name, key, unread);
        if (value != unread)
            changes.append(Change::setNumber(name, key, value));
        return value;
    };

    copyText(Keys::Port);
    copyText(Keys::BaudRate);
    copyText(Keys::DataFormat);
    const int modem = copyInteger(Keys::Modem);
    if (modem != 0) {
        copyText(Keys::DialPrefix);
        copyText(Keys::ModemInitString);
    }
    const int wireless = copyInteger(Keys::Wireless);
    if (wireless != 0) {
        copyText(Keys::PagerHeader);
        copyText(Keys::PagerTrailer);
        changes.append(Change::setNumber(name, Keys::PacketSize, m_file.integer(name, Keys::PacketSize, 150)));
        changes.append(Change::setNumber(name, Keys::PacketDelay, m_file.integer(name, Keys::PacketDelay, 2)));
    }
    if (copyInteger(Keys::Tcpip) != 0)
        copyText(Keys::IpPort);
    if (modem != unread && modem != 0 && wireless != unread && wireless != 0)
        copyText(Keys::CarrierPhoneNumber);
    return changes;
}

} // namespace suite::profile
