#include "corbelon/SiteBaseRebuild.h"

#include "corbelon/ExportFile.h"
#include "corbelon/ExportFiles.h"
#include "corbelon/ExportRuns.h"
#include "corbelon/MessageImport.h"
#include "corbelon/SiteImport.h"

#include "suite/sitestore/SiteKey.h"
#include "suite/sitestore/SiteStore.h"

#include <QDir>
#include <QFile>

#include <optional>

using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

namespace corbelon {

namespace {

using Line = ExportText::LineCutter::Line;

// Each site's lines of sitegrp.dat, filed under its name exactly: memberships name the site
// exactly.
ExportRuns membershipRuns(ExportFile &file)
{
    ExportRuns runs;
    Line line;
    while (file.nextLine(line)) {
        if (const std::optional<Membership> membership = membershipFromLine(line.text))
            runs.add(ExportRuns::exactKey(membership->siteName), line.start, line.end);
    }
    runs.sort();
    return runs;
}

// Each block of message.dat that holds messages, its site line with them, filed under its site
// name as the database finds it: without regard to case, on the key length.
ExportRuns messageRuns(ExportFile &file)
{
    ExportRuns runs;
    Line line;
    QByteArray siteName;
    Line siteLine;
    bool filed = false;
    while (file.nextLine(line)) {
        if (const std::optional<QByteArray> name = siteNameOfLine(line.text)) {
            siteName = *name;
            siteLine = line;
            filed = false;
            continue;
        }
        if (siteName.isEmpty())
            continue;
        const quint64 key = ExportRuns::siteKey(siteName);
        if (!filed)
            runs.add(key, siteLine.start, siteLine.end);
        runs.add(key, line.start, line.end);
        filed = true;
    }
    runs.sort();
    return runs;
}

// The exports of one rebuild: site.dat read through once, site by site, the other two read
// again where each site's lines are.
class Exports {
public:
    Exports(const QString &siteFile, const QString &groupFile, const QString &messageFile) : m_sites(siteFile)
    {
        if (!groupFile.isEmpty()) {
            m_groups.emplace(groupFile);
            m_membershipRuns = membershipRuns(*m_groups);
        }
        if (!messageFile.isEmpty()) {
            m_messages.emplace(messageFile);
            m_messageRuns = messageRuns(*m_messages);
        }
    }

    // The next site of site.dat with its groups and messages; false after the last.
    bool nextSite(SiteInfo &site)
    {
        Line line;
        do {
            if (!m_sites.nextLine(line))
                return false;
            site = siteFromLine(line.text);
        } while (site.siteName.isEmpty());
        if (m_groups) {
            const auto [first, last] = m_membershipRuns.under(ExportRuns::exactKey(site.siteName));
            for (auto run = first; run != last; ++run) {
                for (const Membership &membership : readGroupFile(m_groups->bytesAt(run->start, run->end))) {
                    if (membership.siteName == site.siteName)
                        site.joinGroup(membership.groupName);
                }
            }
        }
        if (m_messages) {
            // In file order, each after those of the same or a smaller sort key: the record the
            // site gets when its messages are added one by one.
            const auto [first, last] = m_messageRuns.under(ExportRuns::siteKey(site.siteName));
            for (auto run = first; run != last; ++run) {
                readMessageFile(m_messages->bytesAt(run->start, run->end),
                                [&](const QByteArray &siteName, suite::sitestore::MsgInfo &&message) {
                                    if (suite::sitestore::compareSiteKeys(siteName, site.siteName) == 0)
                                        site.insertMessage(std::move(message));
                                });
            }
        }
        return true;
    }

private:
    ExportFile m_sites;
    std::optional<ExportFile> m_groups;
    std::optional<ExportFile> m_messages;
    ExportRuns m_membershipRuns;
    ExportRuns m_messageRuns;
};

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
    Exports exports(siteFile, groupFile, messageFile);
    // Each site is written once, whole. Of two names that differ only in case the first is the
    // one kept; the messages filed under either are its own.
    SiteInfo site;
    while (exports.nextSite(site))
        store.insertNew(site.siteName, site.toBytes());
    store.close();
    report.rebuilt = true;

    for (const QString &imported : {siteFile, groupFile, messageFile}) {
        if (!imported.isEmpty() && !QFile::remove(imported))
            report.undeletedExports.append(imported);
    }
    return report;
}

} // namespace corbelon
