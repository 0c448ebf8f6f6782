#pragma once

#include "platform/ProfileFile.h"

#include <QByteArray>
#include <QString>

namespace kickstand::setup {

// The menu items of a series in Edseries.ini: the masks that follow the name on the first
// series (S001 upward, as the editor lists them) whose name contains `seriesName`, as written
// there. Empty when no series has such a name or nothing follows it.
QByteArray seriesMenuItems(const platform::ProfileFile::Snapshot &edseries, const QString &seriesName);

} // namespace kickstand::setup
