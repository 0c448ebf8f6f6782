#include "venuebook/document/TickerSiteFile.h"

#include "platform/Cp1252.h"
#include "suite/profile/ProfileNames.h"

namespace venuebook::document::TickerSiteFile {

namespace Keys = suite::profile::Keys;
using platform::ProfileFile;

QByteArray readSite(const ProfileFile &file)
{
    return file.read().value(Section, SiteKey, {}, MaxSiteLength);
}

namespace {

QByteArray characterAt(const QByteArray &text, qsizetype at)
{
    return at >= 0 && at < text.size() ? text.mid(at, 1) : QByteArray();
}

} // namespace

QList<ProfileFile::Change> tickerSiteChanges(const suite::sitestore::SiteInfo &site,
                                             const ProfileFile::Snapshot &profile)
{
    const QString device = platform::Cp1252::toUnicode(site.deviceName);
    const auto set = [](const QString &key, const QByteArray &value) {
        return ProfileFile::Change::set(Section, key, value);
    };
    QList<ProfileFile::Change> changes{set(SiteKey, site.siteName), set(QStringLiteral("Device"), site.deviceName),
                                       set(QStringLiteral("SignAddress"), site.addressList)};
    if (profile.integer(device, Keys::Tcpip, 0) != 0) {
        changes << set(QStringLiteral("Communications"), "TCPIP")
                << set(QStringLiteral("TCP_Port"), profile.value(device, Keys::IpPort, "3001"))
                << set(QStringLiteral("IP_Address"), site.phoneNumber);
        return changes;
    }
    const QByteArray port = profile.value(device, Keys::Port, "COM1");
    const QByteArray format = profile.value(device, Keys::DataFormat, "8N1");
    changes << set(QStringLiteral("Communications"), "Serial")
            << set(QStringLiteral("Com_Port"), port.right(1))
            << set(QStringLiteral("Baud_Rate"), profile.value(device, Keys::BaudRate, "9600"))
            << set(QStringLiteral("Data_Bits"), characterAt(format, 0))
            << set(QStringLiteral("Parity"), characterAt(format, format.size() / 2))
            << set(QStringLiteral("Stop_Bits"), characterAt(format, format.size() - 1));
    return changes;
}

} // namespace venuebook::document::TickerSiteFile
