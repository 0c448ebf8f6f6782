#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The files a site names for its job (its counter, automode and tune files), read whole.
namespace venuebook::job::SiteDataFile {

// The site's file that is named "None" (in any letter case) when it has none.
bool isNamed(const QByteArray &name);

// The file's bytes; nothing when it is missing, not a regular file or cannot be read.
std::optional<QByteArray> read(const QByteArray &name);

// An automode or tune table: the one archived string the file holds; nothing when the file
// cannot be read or holds no whole string.
std::optional<QByteArray> readArchivedString(const QByteArray &name);

// The name as the user is shown it.
QString shown(const QByteArray &name);

// "Error reading %1", told through the job's host.
void tellReadError(JobState &job, const QByteArray &name);

} // namespace venuebook::job::SiteDataFile
