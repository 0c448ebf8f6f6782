#pragma once

#include "suite/sitestore/SiteInfo.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace venuebook::sites {

// What the Create New Group dialog gave back.
struct CreatedGroup {
    QString name;
    bool join = true; // "Join this group"
};

// The two lists of the Group Info page, "Available Groups:" (the profile's groups) and
// "Joined Groups:" (the site's), each sorted, and the site's groups kept along with them.
class GroupLists {
public:
    GroupLists(const QStringList &available, suite::sitestore::SiteInfo &site);

    const QStringList &available() const { return m_available; }
    QStringList joined() const;
    // A group was created: the profile's list is to be written again at OK.
    bool availableChanged() const { return m_changed; }

    // Joins each of the groups not yet joined (exact names). The warning when none is given.
    std::optional<QString> join(const QStringList &groups);
    // Leaves each of the groups. The warning when none is given.
    std::optional<QString> leave(const QStringList &groups);
    // A new group, joined when asked; an empty name is dropped silently, a name the available
    // list holds already is refused with the information text returned.
    std::optional<QString> addCreated(const CreatedGroup &created);

private:
    QStringList m_available;
    suite::sitestore::SiteInfo &m_site;
    bool m_changed = false;
};

// The order of the lists of names the site editor shows: by name without regard to case.
void sortByName(QStringList &groups);

} // namespace venuebook::sites
