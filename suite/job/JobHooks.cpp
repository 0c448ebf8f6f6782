#include "suite/job/JobHooks.h"

#include "suite/job/MemoryConfigFile.h"
#include "suite/job/ReceiptToneFile.h"
#include "suite/job/RunSequenceFile.h"
#include "suite/job/WriteCounters.h"

#include "suite/profile/ProfileNames.h"

namespace suite::job {

void WriteMemoryConfig(JobState &job)
{
    const bool simulator = job.site->deviceName == profile::SimulatorDevice.toLatin1();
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

} // namespace suite::job
