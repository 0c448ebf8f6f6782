#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace venuebook::job {

// The name a message's text file is written under: the message file's own name (after its
// last "/" or "\"), without its last extension, with ".qvt". Nothing for a name that would
// be empty, "." or "..".
std::optional<QString> textFileName(QByteArrayView messageFileName);

// `name`, or, when the job has a text file of that name already (letter case aside), the
// same with "_2", "_3", ... before its extension; the name given is recorded in the job.
QString uniqueTextFileName(JobState &job, const QString &name);

} // namespace venuebook::job
