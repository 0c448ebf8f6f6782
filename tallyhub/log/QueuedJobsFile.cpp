#include "tallyhub/log/QueuedJobsFile.h"

#include "tallyhub/log/ResubmitFile.h"
#include "tallyhub/queue/JobFolder.h"

#include "platform/ProfileFile.h"

#include <QDir>

namespace tallyhub {

using platform::ProfileFile;

QueuedJobsFile::QueuedJobsFile(QString installFolder) : m_installFolder(std::move(installFolder)) {}

QString QueuedJobsFile::path() const
{
    return QDir(m_installFolder).filePath(QString::fromLatin1(FileName));
}

bool QueuedJobsFile::noteQueued(const JobEntry &settings, const QDateTime &when)
{
    if (settings.jobNumber < 0)
        return false;
    return ProfileFile(path()).write(ResubmitRecord::sectionChanges(settings, when));
}

bool QueuedJobsFile::forget(int jobNumber)
{
    return ProfileFile(path()).write({ProfileFile::Change::removeSection(QString::number(jobNumber))});
}

QList<int> QueuedJobsFile::jobNumbers() const
{
    QList<int> jobs;
    for (const QString &section : ProfileFile(path()).read().sections()) {
        if (const std::optional<int> job = ResubmitRecord::jobNumberOf(section.toLatin1()))
            jobs.append(*job);
    }
    return jobs;
}

ResubmitRecord::Record QueuedJobsFile::record(int jobNumber) const
{
    return ResubmitRecord::read(ProfileFile(path()).read(), jobNumber);
}

QList<int> QueuedJobsFile::recordInterruptedJobs(ResubmitFile &resubmit)
{
    QList<int> recorded;
    const QList<int> jobs = jobNumbers();
    if (jobs.isEmpty())
        return recorded;
    const QList<int> listed = resubmit.jobNumbers();
    for (const int job : jobs) {
        const QString folder = JobFolder::path(m_installFolder, job);
        const bool filesLeft = !QDir(folder).isEmpty(QDir::Files | QDir::Hidden | QDir::System);
        if (filesLeft && !listed.contains(job)) {
            JobEntry settings = record(job).settings;
            settings.jobNumber = job;
            // A job that could not be recorded keeps its note for the next start.
            if (!resubmit.recordFailedJob(settings))
                continue;
            recorded.append(job);
        }
        forget(job);
    }
    return recorded;
}

} // namespace tallyhub
