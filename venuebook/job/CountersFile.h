#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArray>
#include <QByteArrayView>

namespace venuebook::job {

// The zzzzzzzz.qv packet: "E5" and the five counter records as the counter file holds them.
QByteArray countersPacket(const JobState &job, QByteArrayView recordBytes);

// Writes zzzzzzzz.qv into the job folder; false (writeFailed, the user told) when it could not.
bool WriteCountersFile(JobState &job, QByteArrayView recordBytes);

} // namespace venuebook::job
