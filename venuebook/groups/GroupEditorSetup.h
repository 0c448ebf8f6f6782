#pragma once

#include "venuebook/document/SiteListEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace venuebook::groups {

// What the Group Editor opens with: the name of the group opened (empty for a new group),
// every site of the database and the sites in the group.
struct GroupEditorSetup {
    QString openedName;
    QStringList allSites;
    QStringList members;

    // An existing group: its members are the sites that belong to it.
    static GroupEditorSetup forGroup(const QList<document::SiteListEntry> &sites, const QString &group);
    // A new group, starting with the sites at these indexes of `sites` (those selected in
    // the site list; none for an empty group).
    static GroupEditorSetup forNewGroup(const QList<document::SiteListEntry> &sites, const QList<int> &selectedSites);
};

} // namespace venuebook::groups
