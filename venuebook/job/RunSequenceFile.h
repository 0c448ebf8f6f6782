#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArray>

namespace venuebook::job {

// The run.seq packet: "E.DL" and the labels of every text file of the job in the order they
// were written.
QByteArray runSequencePacket(const JobState &job);

// Writes run.seq into the job folder; false (writeFailed, the user told) when it could not.
bool WriteRunSequence(JobState &job);

} // namespace venuebook::job
