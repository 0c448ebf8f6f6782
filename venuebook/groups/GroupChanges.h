#pragma once

#include "platform/FileLock.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace suite::profile {
class VenuebookProfile;
}

namespace suite::sitestore {
struct SiteInfo;
class StoreVerdict;
}

namespace venuebook::groups {

// The writes of the group commands: the site records of the site database in the install
// folder and the group list [Groups] of the site manager's profile, both or neither. The sites
// change in one changing session of the database, which puts its copy in the file's place
// only after the profile was written (under its lock, read-modify-write); when the profile
// cannot be written the database stays as it was, and when the database cannot be put in
// place the list is written back as it was. Each returns nothing when it is done, else the
// text that says why not.
class GroupChanges {
public:
    // `storeVerdict`: what the program knows of the site database (the document's verdict);
    // none: every change checks the whole file first.
    GroupChanges(QString installFolder, suite::profile::VenuebookProfile &profile,
                 std::chrono::milliseconds storeLockWait = platform::FileLock::DefaultWait,
                 suite::sitestore::StoreVerdict *storeVerdict = nullptr);

    // The groups the profile lists now.
    QStringList listedGroups() const;

    // The Group Editor's OK: `groupName` listed (the list sorted again), and the sites named
    // in `members` (without regard to case) become its members, every other site leaves it.
    // A site that was in the group under another case variant of the name keeps its
    // membership under `groupName` only.
    std::optional<QString> saveGroup(const QString &groupName, const QStringList &members);

    // Remove: every site leaves the groups, then the list goes on without them.
    std::optional<QString> removeGroups(const QStringList &groups);

private:
    // Every site is handed to `decide`, which changes its groups and says whether it did; the
    // list is replaced by what `newList` makes of the list as it is.
    std::optional<QString> change(const std::function<bool(suite::sitestore::SiteInfo &)> &decide,
                                  const std::function<QStringList(const QStringList &listed)> &newList);

    QString m_installFolder;
    suite::profile::VenuebookProfile &m_profile;
    std::chrono::milliseconds m_storeLockWait;
    suite::sitestore::StoreVerdict *m_storeVerdict;
};

} // namespace venuebook::groups
