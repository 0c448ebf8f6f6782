#include "venuebook/job/RunSiteJob.h"

#include "venuebook/job/SiteJob.h"

namespace venuebook::job {

SiteJobRun RunSiteJob(suite::sitestore::SiteInfo &site, JobHost &host, FillInList &fillIns,
                      suite::profile::VenuebookProfile &profile, platform::ProgramStarter &starter,
                      const QString &jobsFolder)
{
    SiteJobCreation creation = SiteJob::create(site, host, fillIns, profile, jobsFolder);
    if (!creation.job) {
        host.warn(creation.refusal);
        return {SiteJobRun::Outcome::Refused, -1};
    }
    SiteJob &job = *creation.job;
    for (suite::sitestore::MsgInfo &message : site.messages) {
        if (host.stopRequested())
            break;
        if (job.addMessage(message))
            message.imageIndex = 1;
    }
    if (!host.stopRequested())
        job.writeMemoryConfig();

    if (host.stopRequested()) {
        job.RemoveJobFiles();
        return {SiteJobRun::Outcome::Stopped, job.jobNumber()};
    }
    const platform::StartResult started = job.startTallyhub(starter);
    if (!started.started) {
        host.warn(started.error);
        job.RemoveJobFiles();
        return {SiteJobRun::Outcome::NotStarted, job.jobNumber()};
    }
    return {SiteJobRun::Outcome::Started, job.jobNumber()};
}

} // namespace venuebook::job
