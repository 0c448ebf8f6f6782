#pragma once

#include <QString>
#include <QStringList>

// What the Remove confirmation says for a kind of item ("Sites", "Groups", "Messages").
namespace venuebook::groups::RemoveWording {

// "Remove " and the kind.
QString caption(const QString &kind);
// The kind and ":", or for sites the warning that they are being removed.
QString prompt(const QString &kind);
// The names of the items, as the read-only field lists them.
QString names(const QStringList &items);

} // namespace venuebook::groups::RemoveWording
