#include "corbelon/SiteBaseRebuild.h"

#include "corbelon/ExportFiles.h"
#include "corbelon/MessageImport.h"
#include "corbelon/SiteImport.h"

#include "platform/RunTimeError.h"
#include "suite/sitestore/SiteKey.h"
#include "suite/sitestore/SiteStore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <map>

using platform::RunTimeError;
using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

namespace corbelon {

namespace {

QHash<QByteArray, QList<QByteArray>> groupsBySite(const QList<Membership> &memberships)
{
    QHash<QByteArray, QList<QByteArray>> groups;
    for (const Membership &membership : memberships)
        groups[membership.siteName].append(membership.groupName);
    return groups;
}

QByteArray readOptional(const QString &path)
{
    return path.isEmpty() ? QByteArray() : ExportFiles::read(path);
}

// Orders site names as the database tells them apart.
struct SiteKeyOrder {
    bool operator()(const QByteArray &left, const QByteArray &right) const
    {
        return suite::sitestore::compareSiteKeys(left, right) < 0;
    }
};

void buildSiteBase(SiteStore &store, const QList<SiteInfo> &sites, const QList<Membership> &memberships,
                   const QList<SiteMessage> &messages)
{
    const QHash<QByteArray, QList<QByteArray>> groups = groupsBySite(memberships);
    // The sites the database took, found as it finds them: the first of two names that differ
    // only in case is the one kept.
    std::map<QByteArray, SiteInfo, SiteKeyOrder> stored;
    for (SiteInfo site : sites) {
        // Memberships name the site exactly.
        for (const QByteArray &group : groups.value(site.siteName))
            site.joinGroup(group);
        if (store.insertNew(site.siteName, site.toBytes()))
            stored.emplace(site.siteName, site);
    }
    // Each site's messages are added in file order, and its record rewritten once with all of
    // them: the same record as adding them one by one.
    QSet<QByteArray> changed;
    for (const SiteMessage &each : messages) {
        const auto site = stored.find(each.siteName);
        if (site == stored.end())
            continue;
        site->second.insertMessage(each.message);
        changed.insert(site->first);
    }
    for (const QByteArray &name : changed) {
        const SiteInfo &site = stored.at(name);
        store.rewrite(site.siteName, site.toBytes());
    }
}

} // namespace

RebuildReport rebuildSiteBase(const QString &folder)
{
    RebuildReport report;
    const QString siteFile = ExportFiles::find(folder, ExportFiles::SiteFileName);
    if (siteFile.isEmpty())
        return report;
    const QString groupFile = ExportFiles::find(folder, ExportFiles::GroupFileName);
    const QString messageFile = ExportFiles::find(folder, ExportFiles::MessageFileName);

    // The database stays locked from before the exports are read until the new file is in its
    // place, so that no change made meanwhile is lost with the old file.
    SiteStore store(QDir(folder).filePath(suite::sitestore::SiteBaseFileName), SiteStore::Access::Replace);
    const QList<SiteInfo> sites = readSiteFile(ExportFiles::read(siteFile));
    const QList<Membership> memberships = readGroupFile(readOptional(groupFile));
    const QList<SiteMessage> messages = readMessageFile(readOptional(messageFile));
    buildSiteBase(store, sites, memberships, messages);
    store.close();
    report.rebuilt = true;

    for (const QString &imported : {siteFile, groupFile, messageFile}) {
        if (!imported.isEmpty() && !QFile::remove(imported))
            report.undeletedExports.append(imported);
    }
    return report;
}

} // namespace corbelon
