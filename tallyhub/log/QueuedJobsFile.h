#pragma once

#include "tallyhub/log/ResubmitRecord.h"
#include "tallyhub/queue/JobEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tallyhub {

class ResubmitFile;

// queued.ini in the install folder: every job in the queue, from its queueing until it leaves
// the queue, with the settings it was queued with, in the form of resubmit.ini's records (one
// section per job, named by its job number). A program that was killed or lost its machine
// while jobs were queued finds them here at its next start.
class QueuedJobsFile {
public:
    static constexpr char FileName[] = "queued.ini";

    explicit QueuedJobsFile(QString installFolder);

    QString path() const;

    // The job's settings written whole; false when the file could not be changed.
    bool noteQueued(const JobEntry &settings, const QDateTime &when);
    // The job left the queue: sent, dropped, recorded for resubmission or removed.
    bool forget(int jobNumber);

    QList<int> jobNumbers() const;
    ResubmitRecord::Record record(int jobNumber) const;

    // At a start, before any job is queued: each job noted here whose folder still holds
    // files was cut off in the middle. It is recorded in resubmit.ini as a failed job (unless
    // it is there already), its files left as they are, so that the Error Log can queue it
    // again; nothing is sent by itself. Every note is then dropped. Returns the jobs recorded.
    QList<int> recordInterruptedJobs(ResubmitFile &resubmit);

private:
    QString m_installFolder;
};

} // namespace tallyhub
