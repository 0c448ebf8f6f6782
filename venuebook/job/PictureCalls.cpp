// The calls in a text file that show the job's pictures, writing each picture the first time.
#include "venuebook/job/JobHooks.h"

#include "venuebook/job/HexText.h"
#include "venuebook/job/PictureFiles.h"

#include "platform/Cp1252.h"

#include <QFile>

namespace venuebook::job {

namespace {

constexpr char SmallCall = '\x14';
constexpr char LargeCall = '\x1F';
constexpr char FrameEnd = '\r';
constexpr qsizetype LabelSize = 1;

bool stopped(JobState &job)
{
    return job.host && job.host->stopRequested();
}

// The call of the picture at pictureCursor, which it uses up.
void callPicture(JobState &job, protocol::SignPacket &out, bool frame)
{
    if (job.pictureCursor < 0 || job.pictureCursor >= job.pictureList.size())
        return;
    const qsizetype index = job.pictureCursor++;
    const PictureEntry entry = job.pictureList[index];

    qsizetype earlier = index - 1;
    while (earlier >= 0 && job.pictureList[earlier].path != entry.path)
        --earlier;
    QByteArray callName;
    if (earlier >= 0) {
        // Written (or refused) once already: called by the name it was given.
        callName = job.pictureList[earlier].callName;
    } else {
        const WrittenPicture written = WritePictureFile(job, entry, frame);
        if (written.height > 0)
            callName = written.callName;
    }
    // A frame file is read once, even when the picture it holds was written before.
    if (entry.deleteAfterUse)
        QFile::remove(platform::Cp1252::toUnicode(entry.path));

    if (callName.size() > LabelSize) {
        const bool rgb = entry.fullColour;
        const char type = frame ? (rgb ? 'A' : 'C') : (rgb ? 'P' : 'L');
        out.data(QByteArrayView(&LargeCall, 1)).data(QByteArrayView(&type, 1)).data(callName);
        out.data(frame ? hexText(entry.hold, 4) : QByteArray("0000"));
    } else if (callName.size() == LabelSize) {
        out.data(QByteArrayView(&SmallCall, 1)).data(callName);
        if (frame)
            out.data(QByteArrayView(&FrameEnd, 1));
    }
    job.pictureList[index].callName = callName;
    if (job.host)
        job.host->showMessageName(job.messageName);
}

} // namespace

void EmitPictureCall(JobState &job, protocol::SignPacket &out, qsizetype &position)
{
    callPicture(job, out, false);
    ++position;
}

void EmitAnimationFrames(JobState &job, protocol::SignPacket &out, qsizetype &position)
{
    while (job.pictureCursor >= 0 && job.pictureCursor < job.pictureList.size() && !stopped(job)) {
        const bool last = job.pictureList[job.pictureCursor].lastFrame;
        callPicture(job, out, true);
        if (last)
            break;
    }
    ++position;
}

void EmitConvertedPicture(JobState &job, protocol::SignPacket &out, qsizetype &position)
{
    while (job.pictureCursor >= 0 && job.pictureCursor < job.pictureList.size() && !stopped(job)) {
        PictureEntry &entry = job.pictureList[job.pictureCursor];
        if (entry.path.isEmpty()) {
            // A conversion that gave no frame.
            entry.lastFrame = true;
            ++job.pictureCursor;
            break;
        }
        const bool last = entry.lastFrame;
        callPicture(job, out, entry.hold != 0);
        if (last)
            break;
    }
    ++position;
}

} // namespace venuebook::job
