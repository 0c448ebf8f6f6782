#pragma once

#include "venuebook/job/JobState.h"

namespace venuebook::job {

// The site's counter file in the job: the text files of its target messages (labels "1" to
// "5", never run on their own) and, when the operator agrees to reset the counters, the
// counters file. A counter file that cannot be read, or is not a whole counter file, is told
// to the user and the job goes on without it.
void WriteCounters(JobState &job);

} // namespace venuebook::job
