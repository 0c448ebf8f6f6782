#include "venuebook/document/SiteDeviceUsers.h"

#include "venuebook/document/SiteRecords.h"

#include "platform/Cp1252.h"

namespace venuebook::document {

using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

SiteDeviceUsers::SiteDeviceUsers(QString databasePath, std::chrono::milliseconds lockWait,
                                 suite::sitestore::StoreVerdict *verdict)
    : m_path(std::move(databasePath)), m_lockWait(lockWait), m_verdict(verdict)
{
}

QStringList SiteDeviceUsers::sitesUsing(const QString &device)
{
    QStringList users;
    SiteStore store(m_path, SiteStore::Access::Read, m_lockWait);
    SiteRecords::visit(store, [&](const SiteInfo &site) {
        if (platform::Cp1252::toUnicode(site.deviceName).compare(device, Qt::CaseInsensitive) == 0)
            users.append(platform::Cp1252::toUnicode(site.siteName));
    });
    store.close();
    return users;
}

void SiteDeviceUsers::setDevice(const QStringList &sites, const QString &device)
{
    if (sites.isEmpty())
        return;
    SiteStore store(m_path, SiteStore::Access::Change, m_lockWait, m_verdict);
    const QByteArray deviceName = platform::Cp1252::fromUnicode(device);
    for (const QString &name : sites) {
        const QByteArray key = platform::Cp1252::fromUnicode(name);
        SiteInfo site = SiteRecords::read(store, key);
        site.deviceName = deviceName;
        store.rewrite(key, site.toBytes());
    }
    store.close();
}

} // namespace venuebook::document
