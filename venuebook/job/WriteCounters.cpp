#include "venuebook/job/WriteCounters.h"

#include "venuebook/job/AddMessageToJob.h"
#include "venuebook/job/CountersFile.h"
#include "venuebook/job/SiteDataFile.h"

#include "platform/Cp1252.h"
#include "suite/counter/CounterFile.h"

#include <algorithm>

namespace venuebook::job {

namespace {

// A target's temporary message: never run by itself, every day, after the site's messages'
// labels so that its label comes to "1" + the target's index.
constexpr int Never = 145;
constexpr int Everyday = 10;
constexpr int FirstTargetSortKey = 16;

suite::sitestore::MsgInfo targetMessage(const QByteArray &path, int index)
{
    const qsizetype folderEnd = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    suite::sitestore::MsgInfo message;
    message.fileName = path.sliced(folderEnd + 1);
    message.folder = path.first(folderEnd + 1);
    message.startTime = Never;
    message.startDay = Everyday;
    message.sortKey = FirstTargetSortKey + index;
    return message;
}

bool stopped(JobState &job)
{
    return job.host && job.host->stopRequested();
}

} // namespace

void WriteCounters(JobState &job)
{
    job.counterFilePresent = false;
    const QByteArray &name = job.site->counterFile;
    if (!SiteDataFile::isNamed(name))
        return;
    const std::optional<QByteArray> bytes = SiteDataFile::read(name);
    const suite::counter::CounterFileRead read = bytes ? suite::counter::readCounterFile(*bytes) : suite::counter::CounterFileRead{};
    if (!read.file) {
        if (job.host)
            job.host->warn(QStringLiteral("Unable to open file %1.").arg(SiteDataFile::shown(name)));
        return;
    }

    for (int index = 0; index < suite::counter::TargetFileCount; ++index) {
        const QByteArray &path = read.file->targetPaths[index];
        if (path.isEmpty())
            continue;
        if (stopped(job))
            return;
        AddMessageToJob(job, targetMessage(path, index));
    }

    // Once stopped, the job folder goes: there is nothing to ask.
    if (stopped(job) || !job.host)
        return;
    const QString question = QStringLiteral("Do you wish to reset the counters at %1?")
                                 .arg(platform::Cp1252::toUnicode(job.site->siteName));
    if (job.host->ask(question))
        WriteCountersFile(job, read.recordBytes);
}

} // namespace venuebook::job
