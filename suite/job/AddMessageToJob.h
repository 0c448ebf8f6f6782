#pragma once

#include "suite/job/JobState.h"

#include "suite/sitestore/MsgInfo.h"

namespace suite::job {

// Shows the message's name, reads its file (folder + file name) and writes its TEXT file;
// false when the file could not be read (the job goes on without it) or written.
bool AddMessageToJob(JobState &job, const sitestore::MsgInfo &message);

} // namespace suite::job
