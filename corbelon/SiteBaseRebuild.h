#pragma once

#include <QString>
#include <QStringList>

namespace corbelon {

struct RebuildReport {
    bool rebuilt = false;         // false: there was no site.dat, nothing changed
    QStringList undeletedExports; // exports imported that could not be deleted afterwards
};

// Builds the site database of `folder` anew from the exports there: the sites of site.dat
// with their memberships from sitegrp.dat, then the messages of message.dat. The new
// database is built beside the old one and renamed over it only when it is complete, the
// database's exclusive lock held from before the exports are read until then, so that another
// program's change waits for the new file or is refused; the exports are deleted after that. A
// failure raises platform::RunTimeError and leaves the old database and the exports as they
// were.
RebuildReport rebuildSiteBase(const QString &folder);

} // namespace corbelon
