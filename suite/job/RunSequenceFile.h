#pragma once

#include "suite/job/JobState.h"

#include <QByteArray>

namespace suite::job {

// The run.seq packet: "E.DL" and the labels of every text file of the job in the order they
// were written.
QByteArray runSequencePacket(const JobState &job);

// Writes run.seq into the job folder; false (writeFailed, the user told) when it could not.
bool WriteRunSequence(JobState &job);

} // namespace suite::job
