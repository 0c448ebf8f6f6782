#include "venuebook/groups/GroupMembership.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace venuebook::groups::GroupMembership {

using platform::Cp1252::fromUnicode;
using platform::Cp1252::toUnicode;

bool sameGroup(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool sameGroup(const QByteArray &a, const QString &b)
{
    return sameGroup(toUnicode(a), b);
}

bool isMember(const QList<QByteArray> &groups, const QString &group)
{
    return std::any_of(groups.cbegin(), groups.cend(), [&](const QByteArray &each) { return sameGroup(each, group); });
}

bool setMembership(suite::sitestore::SiteInfo &site, const QString &group, bool member)
{
    const QByteArray name = fromUnicode(group);
    const qsizetype removed =
        site.groups.removeIf([&](const QByteArray &each) { return each != name && sameGroup(each, group); });
    bool changed = removed > 0;
    if (member)
        changed = site.joinGroup(name) || changed;
    else
        changed = site.groups.removeAll(name) > 0 || changed;
    return changed;
}

QStringList membersOf(const QList<document::SiteListEntry> &sites, const QString &group)
{
    QStringList members;
    for (const document::SiteListEntry &site : sites) {
        if (isMember(site.groups, group))
            members.append(toUnicode(site.siteName));
    }
    return members;
}

QList<int> listedSites(const QList<document::SiteListEntry> &sites, const QStringList &selectedGroups)
{
    QList<int> listed;
    for (qsizetype i = 0; i < sites.size(); ++i) {
        const bool inSelection =
            selectedGroups.isEmpty() || std::any_of(selectedGroups.cbegin(), selectedGroups.cend(), [&](const QString &group) {
                return isMember(sites.at(i).groups, group);
            });
        if (inSelection)
            listed.append(int(i));
    }
    return listed;
}

} // namespace venuebook::groups::GroupMembership
