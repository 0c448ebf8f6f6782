#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArrayView>
#include <QString>

namespace venuebook::job {

// Writes one job file into the job folder whole: a temporary file, then a rename. When that
// fails the old file stays as it was, the user is told which file it was, the job is marked
// writeFailed and the result is false.
bool WriteJobFile(JobState &job, const QString &fileName, QByteArrayView packet);

} // namespace venuebook::job
