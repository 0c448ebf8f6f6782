#include "suite/job/JobHooks.h"

#include "suite/job/MemoryConfigFile.h"
#include "suite/job/ReceiptToneFile.h"
#include "suite/job/RunSequenceFile.h"
#include "suite/job/WriteCounters.h"

#include "suite/profile/ProfileNames.h"

#include "platform/Cp1252.h"

namespace suite::job {

namespace {

enum class Missing { NumberedPictures, ConvertedPictures, PictureCalls, FillIns };

QString siteName(const JobState &job)
{
    return job.site ? platform::Cp1252::toUnicode(job.site->siteName) : QString();
}

void announce(JobState &job, Missing missing)
{
    if (job.announcedHooks.contains(int(missing)))
        return;
    job.announcedHooks.insert(int(missing));
    if (!job.host)
        return;
    static const char *const what[] = {
        "Animation frames are not sent yet: the job for %1 goes without them.",
        "Converted pictures are not sent yet: the job for %1 goes without them.",
        "Pictures are not sent yet: the job for %1 goes without them.",
        "Fill-in variables are not sent yet: the job for %1 goes without their values.",
    };
    job.host->inform(QString::fromLatin1(what[int(missing)]).arg(siteName(job)));
}

void skipCode(JobState &job, qsizetype &position, Missing missing)
{
    announce(job, missing);
    ++position;
}

} // namespace

void AddNumberedPictures(JobState &job, QByteArrayView)
{
    announce(job, Missing::NumberedPictures);
}

void RunPictureConverter(JobState &job, QByteArrayView)
{
    announce(job, Missing::ConvertedPictures);
}

void EmitAnimationFrames(JobState &job, protocol::SignPacket &, qsizetype &position)
{
    skipCode(job, position, Missing::NumberedPictures);
}

void EmitPictureCall(JobState &job, protocol::SignPacket &, qsizetype &position)
{
    // The reader gave the call its entry; it is used up here so that later calls keep theirs.
    if (job.pictureCursor < job.pictureList.size())
        ++job.pictureCursor;
    skipCode(job, position, Missing::PictureCalls);
}

void EmitConvertedPicture(JobState &job, protocol::SignPacket &, qsizetype &position)
{
    skipCode(job, position, Missing::ConvertedPictures);
}

void ReplaceFillInVariables(JobState &job, protocol::SignPacket &, qsizetype &position)
{
    if (job.fillInList && job.fillInCursor < job.fillInList->size())
        ++job.fillInCursor;
    skipCode(job, position, Missing::FillIns);
}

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
