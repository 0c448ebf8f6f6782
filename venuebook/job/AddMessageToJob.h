#pragma once

#include "venuebook/job/JobState.h"

#include "platform/RegularFile.h"
#include "suite/sitestore/MsgInfo.h"

namespace venuebook::job {

// Shows the message's name, reads its file (folder + file name) and writes its TEXT file;
// false when the file could not be read (the job goes on without it) or written. `links`
// says whether a symbolic link in the file's place is followed (ReadMessageFile).
bool AddMessageToJob(JobState &job, const suite::sitestore::MsgInfo &message,
                     platform::RegularFile::Links links = platform::RegularFile::Links::Follow);

} // namespace venuebook::job
