#pragma once

#include "venuebook/job/JobState.h"

#include "suite/sitestore/MsgInfo.h"

namespace venuebook::job {

// What config.tbl and run.seq need of a text file that has been written: its label, its
// memory-configuration entry with the message's run times, its run days and, for a dated
// message at level 3 and up, its run-time command. May set runSequenceNeeded.
void recordTextFile(JobState &job, const suite::sitestore::MsgInfo &message, char label, qsizetype fileLength);

// The fill-in answers given for this message only are asked again for the next message.
void endMessageFillIns(JobState &job);

} // namespace venuebook::job
