#include "venuebook/groups/GroupNames.h"

#include "venuebook/groups/GroupMembership.h"
#include "venuebook/groups/GroupTexts.h"

#include <algorithm>

namespace venuebook::groups::GroupNames {

using GroupMembership::sameGroup;

namespace {

bool isListed(const QString &name, const QStringList &listed)
{
    return std::any_of(listed.cbegin(), listed.cend(), [&](const QString &each) { return sameGroup(each, name); });
}

} // namespace

QString cleaned(const QString &typed)
{
    return typed.trimmed();
}

QStringList listWith(const QStringList &listed, const QString &groupName)
{
    QStringList list{groupName};
    for (const QString &each : listed) {
        if (!sameGroup(each, groupName))
            list.append(each);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

QStringList listWithout(const QStringList &listed, const QStringList &removed)
{
    QStringList list;
    for (const QString &each : listed) {
        if (!isListed(each, removed))
            list.append(each);
    }
    return list;
}

std::optional<QString> editorRefusal(const QString &groupName, const QString &openedName, const QStringList &listed)
{
    if (groupName.isEmpty())
        return GroupTexts::BlankName;
    if (!sameGroup(groupName, openedName) && isListed(groupName, listed))
        return GroupTexts::NameTaken.arg(groupName);
    return std::nullopt;
}

NewGroupCheck checkNewGroup(const QString &name, const QStringList &available)
{
    if (name.isEmpty())
        return {NewGroupCheck::Verdict::Empty, {}};
    if (isListed(name, available))
        return {NewGroupCheck::Verdict::Exists, GroupTexts::GroupExists.arg(name)};
    return {};
}

} // namespace venuebook::groups::GroupNames
