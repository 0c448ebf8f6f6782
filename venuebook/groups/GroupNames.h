#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The group names of the site manager's profile ([Groups]) and the checks a new name passes.
namespace venuebook::groups::GroupNames {

// A name as typed, without the blanks around it: the profile drops them when it reads the
// list back, and a site holding the name with its blanks would belong to no listed group.
QString cleaned(const QString &typed);

// The list the Group Editor writes: `groupName` and the other groups of `listed` (any case
// variant of the name left out), sorted by name without regard to case.
QStringList listWith(const QStringList &listed, const QString &groupName);

// The list Remove writes: the groups of `listed` that are not `removed`, in list order.
QStringList listWithout(const QStringList &listed, const QStringList &removed);

// Why the Group Editor may not store `groupName` (cleaned): blank, or taken by another group
// of `listed` (without regard to case). A group opened under `openedName` may keep its name
// in any case.
std::optional<QString> editorRefusal(const QString &groupName, const QString &openedName, const QStringList &listed);

// What the caller of Create New Group makes of the name it returned (cleaned).
struct NewGroupCheck {
    enum class Verdict { Accepted, Empty, Exists };
    Verdict verdict = Verdict::Accepted;
    QString text; // for Exists: the box that says so; an empty name is refused silently
};
NewGroupCheck checkNewGroup(const QString &name, const QStringList &available);

} // namespace venuebook::groups::GroupNames
