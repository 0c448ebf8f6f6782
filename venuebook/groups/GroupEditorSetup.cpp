#include "venuebook/groups/GroupEditorSetup.h"

#include "venuebook/groups/GroupMembership.h"

#include "platform/Cp1252.h"

namespace venuebook::groups {

using platform::Cp1252::toUnicode;

namespace {

QStringList namesOf(const QList<document::SiteListEntry> &sites)
{
    QStringList names;
    for (const document::SiteListEntry &site : sites)
        names.append(toUnicode(site.siteName));
    return names;
}

} // namespace

GroupEditorSetup GroupEditorSetup::forGroup(const QList<document::SiteListEntry> &sites, const QString &group)
{
    return {group, namesOf(sites), GroupMembership::membersOf(sites, group)};
}

GroupEditorSetup GroupEditorSetup::forNewGroup(const QList<document::SiteListEntry> &sites,
                                               const QList<int> &selectedSites)
{
    QStringList members;
    for (const int index : selectedSites) {
        if (index >= 0 && index < sites.size())
            members.append(toUnicode(sites.at(index).siteName));
    }
    return {{}, namesOf(sites), members};
}

} // namespace venuebook::groups
