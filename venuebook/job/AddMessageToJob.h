#pragma once

#include "venuebook/job/JobState.h"

#include "suite/sitestore/MsgInfo.h"

namespace venuebook::job {

// Shows the message's name, reads its file (folder + file name) and writes its TEXT file;
// false when the file could not be read (the job goes on without it) or written.
bool AddMessageToJob(JobState &job, const suite::sitestore::MsgInfo &message);

} // namespace venuebook::job
