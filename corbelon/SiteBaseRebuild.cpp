#include "corbelon/SiteBaseRebuild.h"

#include "corbelon/ExportFiles.h"
#include "corbelon/MessageImport.h"
#include "corbelon/SiteImport.h"

#include "platform/FileLock.h"
#include "platform/RunTimeError.h"
#include "suite/sitestore/SiteKey.h"
#include "suite/sitestore/SiteStore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

using platform::RunTimeError;
using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

namespace corbelon {

namespace {

// The file the new database is built in, beside the old one; gone again, with the lock file
// its session leaves, unless it has been renamed into place.
class BuildFile {
public:
    explicit BuildFile(const QString &folder)
    {
        // The store creates its file only where there is none: take a free name and free it.
        QTemporaryFile probe(QDir(folder).filePath(suite::sitestore::SiteBaseFileName + QStringLiteral(".XXXXXX")));
        if (!probe.open())
            throw RunTimeError(RunTimeError::PathFileAccess,
                               QStringLiteral("%1: %2").arg(folder, probe.errorString()));
        m_path = probe.fileName();
    }
    ~BuildFile()
    {
        QFile::remove(m_path);
        QFile::remove(platform::FileLock::lockFileOf(m_path));
    }
    BuildFile(const BuildFile &) = delete;
    BuildFile &operator=(const BuildFile &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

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

void buildSiteBase(const QString &path, const QList<SiteInfo> &sites, const QList<Membership> &memberships,
                   const QList<SiteMessage> &messages)
{
    SiteStore store(path, SiteStore::Access::Change);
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
    store.close();
}

// Puts the built database in the old one's place in one rename, while no other program has
// the database open.
void replaceSiteBase(const QString &built, const QString &target)
{
    platform::FileLock lock(target);
    if (!lock.isLocked())
        throw *lock.error();
    if (std::rename(QFile::encodeName(built).constData(), QFile::encodeName(target).constData()) != 0)
        throw RunTimeError(RunTimeError::PathFileAccess,
                           QStringLiteral("%1 cannot be replaced: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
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

    const QList<SiteInfo> sites = readSiteFile(ExportFiles::read(siteFile));
    const QList<Membership> memberships = readGroupFile(readOptional(groupFile));
    const QList<SiteMessage> messages = readMessageFile(readOptional(messageFile));

    {
        BuildFile build(folder);
        buildSiteBase(build.path(), sites, memberships, messages);
        replaceSiteBase(build.path(), QDir(folder).filePath(suite::sitestore::SiteBaseFileName));
    }
    report.rebuilt = true;

    for (const QString &imported : {siteFile, groupFile, messageFile}) {
        if (!imported.isEmpty() && !QFile::remove(imported))
            report.undeletedExports.append(imported);
    }
    return report;
}

} // namespace corbelon
