#include "venuebook/job/AddMessageToJob.h"

#include "venuebook/job/ReadMessageFile.h"
#include "venuebook/job/WriteTextFile.h"

#include "platform/Cp1252.h"

namespace venuebook::job {

bool AddMessageToJob(JobState &job, const suite::sitestore::MsgInfo &message, platform::RegularFile::Links links)
{
    job.messageFileName = message.fileName;
    if (job.host)
        job.host->showMessageName(message.fileName);
    QByteArray path = message.folder;
    if (!path.isEmpty() && !path.endsWith('/') && !path.endsWith('\\'))
        path += '/';
    path += message.fileName;
    if (ReadMessageFile(job, platform::Cp1252::toUnicode(path), links) == 0)
        return false;
    return WriteTextFile(job, message);
}

} // namespace venuebook::job
