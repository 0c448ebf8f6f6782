#include "venuebook/job/JobHooks.h"

#include "venuebook/job/MemoryConfigFile.h"
#include "venuebook/job/ReceiptToneFile.h"
#include "venuebook/job/RunSequenceFile.h"
#include "venuebook/job/WriteCounters.h"

#include "suite/profile/ProfileNames.h"

namespace venuebook::job {

void WriteMemoryConfig(JobState &job)
{
    const bool simulator = job.site->deviceName == suite::profile::SimulatorDevice.toLatin1();
    // The simulator is handed the job's first text file and its pictures only: the counters
    // would never reach it, and its job asks nothing.
    if (!simulator)
        WriteCounters(job);
    const bool stopped = job.host && job.host->stopRequested();
    // A pager on a modem takes no sign settings.
    if (!(job.wirelessDevice && (job.modemDevice || stopped)))
        WriteConfigTable(job);
    if (job.runSequenceNeeded)
        WriteRunSequence(job);
    if (job.site->toneType != 0)
        WriteReceiptTone(job);
}

} // namespace venuebook::job
