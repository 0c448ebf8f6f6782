#pragma once

#include "venuebook/document/SiteListEntry.h"

#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Which sites belong to which groups. A group is known by its name without regard to letter
// case, as [Groups] holds each name once that way; a site's membership under a case variant
// of the name is a membership of the same group.
namespace venuebook::groups::GroupMembership {

bool sameGroup(const QString &a, const QString &b);
bool sameGroup(const QByteArray &a, const QString &b);

// A site's group names hold the group.
bool isMember(const QList<QByteArray> &groups, const QString &group);

// Makes the site a member of `group` under exactly that name, or no member at all: every
// other variant of the name in letter case goes. True when the site's groups changed.
bool setMembership(suite::sitestore::SiteInfo &site, const QString &group, bool member);

// The names of the sites of `sites` that belong to the group, in the order of `sites`.
QStringList membersOf(const QList<document::SiteListEntry> &sites, const QString &group);

// The site list narrowed by the selected groups: the indexes of the sites of `sites` that
// belong to at least one of `selectedGroups`; every index when none is selected.
QList<int> listedSites(const QList<document::SiteListEntry> &sites, const QStringList &selectedGroups);

} // namespace venuebook::groups::GroupMembership
