#pragma once

#include "venuebook/job/JobHost.h"
#include "venuebook/job/JobState.h"

#include "platform/ProgramLauncher.h"
#include "platform/RegularFile.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/MsgInfo.h"
#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace venuebook::job {

class SiteJob;

struct SiteJobCreation {
    std::unique_ptr<SiteJob> job; // nothing when the site gets no job
    QString refusal;              // why, for the user
};

// One site's job: its job folder in the install folder, the site's messages written into it
// as TEXT files, and the job command line that hands the folder to the communications manager.
// The job keeps its own copy of the site; the host and the fill-in list stay the caller's and
// must outlive the job.
class SiteJob {
public:
    // Refuses a site whose job line would break (a double quote in its site, device, phone or
    // CAP code), whose address list gives no address field or whose messages would need a text
    // label at 0x80 or above; no job number is taken then. Otherwise takes the next job number
    // whose folder does not exist yet, creates that folder (so two jobs never share one), and
    // reads the site's device and the translation settings from the profile.
    static SiteJobCreation create(const suite::sitestore::SiteInfo &site, JobHost &host, FillInList &fillIns,
                                  suite::profile::VenuebookProfile &profile, const QString &jobsFolder);
    ~SiteJob();
    SiteJob(const SiteJob &) = delete;
    SiteJob &operator=(const SiteJob &) = delete;

    // Shows the message's name, reads its file and writes its TEXT file; false when the file
    // could not be read (the job goes on without it) or written. A message file the suite
    // keeps itself, such as the editor's hand-over file, is read only when it is no link.
    bool addMessage(const suite::sitestore::MsgInfo &message,
                    platform::RegularFile::Links links = platform::RegularFile::Links::Follow);
    // The site files, after every message.
    void writeMemoryConfig();

    // "Tallyhub.exe" and the nine items of the job line.
    const QByteArray &commandLine() const { return m_commandLine; }
    // The nine items: what the communications manager is handed as its one argument.
    QByteArray jobLine() const;
    // Starts the communications manager (minimised, without activation) with the job line,
    // unless a job file could not be written. The folder is the communications manager's once
    // this has succeeded.
    platform::StartResult startTallyhub(platform::ProgramStarter &starter);
    // Deletes the converter's frame files, every file of the job folder, and the folder.
    void RemoveJobFiles();

    int jobNumber() const { return m_state.jobNumber; }
    const QString &folderPath() const { return m_state.folderPath; }
    JobState &state() { return m_state; }
    const JobState &state() const { return m_state; }

private:
    SiteJob() = default;

    suite::sitestore::SiteInfo m_site;
    JobState m_state;
    QByteArray m_commandLine;
};

} // namespace venuebook::job
