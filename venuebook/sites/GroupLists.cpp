#include "venuebook/sites/GroupLists.h"

#include "venuebook/groups/GroupNames.h"
#include "venuebook/sites/SiteTexts.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace venuebook::sites {

using platform::Cp1252::fromUnicode;
using platform::Cp1252::toUnicode;

void sortByName(QStringList &groups)
{
    std::stable_sort(groups.begin(), groups.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

GroupLists::GroupLists(const QStringList &available, suite::sitestore::SiteInfo &site)
    : m_available(available), m_site(site)
{
    sortByName(m_available);
}

QStringList GroupLists::joined() const
{
    QStringList names;
    for (const QByteArray &group : m_site.groups)
        names.append(toUnicode(group));
    sortByName(names);
    return names;
}

std::optional<QString> GroupLists::join(const QStringList &groups)
{
    if (groups.isEmpty())
        return SiteTexts::NoAvailableGroupSelected;
    for (const QString &group : groups)
        m_site.joinGroup(fromUnicode(group));
    return std::nullopt;
}

std::optional<QString> GroupLists::leave(const QStringList &groups)
{
    if (groups.isEmpty())
        return SiteTexts::NoJoinedGroupSelected;
    for (const QString &group : groups)
        m_site.groups.removeAll(fromUnicode(group));
    return std::nullopt;
}

std::optional<QString> GroupLists::addCreated(const CreatedGroup &created)
{
    const QString name = groups::GroupNames::cleaned(created.name);
    const groups::GroupNames::NewGroupCheck check = groups::GroupNames::checkNewGroup(name, m_available);
    using Verdict = groups::GroupNames::NewGroupCheck::Verdict;
    if (check.verdict == Verdict::Empty)
        return std::nullopt;
    if (check.verdict == Verdict::Exists)
        return check.text;
    m_available.append(name);
    sortByName(m_available);
    m_changed = true;
    if (created.join)
        m_site.joinGroup(fromUnicode(name));
    return std::nullopt;
}

} // namespace venuebook::sites
