#include "venuebook/groups/GroupChanges.h"

#include "venuebook/groups/GroupMembership.h"
#include "venuebook/groups/GroupNames.h"

#include "venuebook/document/SiteRecords.h"

#include "platform/Cp1252.h"
#include "platform/ProfileFile.h"
#include "platform/RunTimeError.h"
#include "suite/profile/ProfileNames.h"
#include "suite/profile/ProfileResult.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteStore.h"

#include <algorithm>

namespace venuebook::groups {

using platform::ProfileFile;
using platform::RunTimeError;
using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;
namespace Sections = suite::profile::Sections;
namespace Stems = suite::profile::Stems;

namespace {

QString storeText(const RunTimeError &error)
{
    return error.description().isEmpty() ? RunTimeError::descriptionOf(error.number()) : error.description();
}

QString writeFailure(const ProfileFile &file)
{
    return suite::profile::ProfileResult::writeFailed(file).messages().join(QLatin1Char('\n'));
}

} // namespace

GroupChanges::GroupChanges(QString installFolder, suite::profile::VenuebookProfile &profile,
                           std::chrono::milliseconds storeLockWait, suite::sitestore::StoreVerdict *storeVerdict)
    : m_installFolder(std::move(installFolder)), m_profile(profile), m_storeLockWait(storeLockWait),
      m_storeVerdict(storeVerdict)
{
}

QStringList GroupChanges::listedGroups() const
{
    return m_profile.read().groups();
}

std::optional<QString> GroupChanges::change(const std::function<bool(SiteInfo &)> &decide,
                                            const std::function<QStringList(const QStringList &listed)> &newList)
{
    ProfileFile profile(m_profile.path());
    QStringList before;
    try {
        SiteStore store(document::SiteRecords::databasePath(m_installFolder), SiteStore::Access::Change,
                        m_storeLockWait, m_storeVerdict);
        QList<SiteInfo> changed;
        document::SiteRecords::visit(store, [&](SiteInfo site) {
            if (decide(site))
                changed.append(std::move(site));
        });
        for (const SiteInfo &site : changed)
            store.rewrite(site.siteName, site.toBytes());

        const bool listWritten = profile.update([&](const ProfileFile::Snapshot &now) {
            before = now.numberedList(Sections::Groups, Stems::Group);
            return ProfileFile::numberedListChanges(Sections::Groups, Stems::Group, newList(before));
        });
        // The session is left without closing it, so the database stays as it was.
        if (!listWritten)
            return writeFailure(profile);
        try {
            store.close();
        } catch (const RunTimeError &error) {
            QString failure = storeText(error);
            if (!profile.write(ProfileFile::numberedListChanges(Sections::Groups, Stems::Group, before)))
                failure += QLatin1Char('\n') + writeFailure(profile);
            return failure;
        }
    } catch (const RunTimeError &error) {
        return storeText(error);
    }
    return std::nullopt;
}

std::optional<QString> GroupChanges::saveGroup(const QString &groupName, const QStringList &members)
{
    return change(
        [&](SiteInfo &site) {
            const QString name = platform::Cp1252::toUnicode(site.siteName);
            const bool member = std::any_of(members.cbegin(), members.cend(), [&](const QString &each) {
                return each.compare(name, Qt::CaseInsensitive) == 0;
            });
            return GroupMembership::setMembership(site, groupName, member);
        },
        [&](const QStringList &listed) { return GroupNames::listWith(listed, groupName); });
}

std::optional<QString> GroupChanges::removeGroups(const QStringList &groups)
{
    return change(
        [&](SiteInfo &site) {
            bool changed = false;
            for (const QString &group : groups)
                changed = GroupMembership::setMembership(site, group, false) || changed;
            return changed;
        },
        [&](const QStringList &listed) { return GroupNames::listWithout(listed, groups); });
}

} // namespace venuebook::groups
