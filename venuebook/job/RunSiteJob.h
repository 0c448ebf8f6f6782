#pragma once

#include "venuebook/job/JobHost.h"
#include "venuebook/job/JobState.h"

#include "platform/ProgramLauncher.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteInfo.h"

#include <QString>

namespace venuebook::job {

struct SiteJobRun {
    enum class Outcome {
        Started,     // the communications manager has the job
        Stopped,     // the operator stopped the transmission: the job folder is gone
        Refused,     // the site got no job
        NotStarted,  // a job file could not be written or the program not started: folder gone
    };
    Outcome outcome = Outcome::Refused;
    int jobNumber = -1; // -1 when no number was taken
};

// One site's turn in a transmission: creates its job, reads and writes its messages in list
// order (each written message gets imageIndex 1), writes the site files, then starts the
// communications manager with the job line, or removes the job folder when the transmission
// was stopped or the job could not be handed over. Every failure has been told to the user
// through the host; a site whose job did not start is the caller's to leave as not sent.
SiteJobRun RunSiteJob(suite::sitestore::SiteInfo &site, JobHost &host, FillInList &fillIns,
                      suite::profile::VenuebookProfile &profile, platform::ProgramStarter &starter,
                      const QString &jobsFolder);

} // namespace venuebook::job
