#include "suite/job/AddMessageToJob.h"

#include "suite/job/ReadMessageFile.h"
#include "suite/job/WriteTextFile.h"

#include "platform/Cp1252.h"

namespace suite::job {

bool AddMessageToJob(JobState &job, const sitestore::MsgInfo &message)
{
    job.messageFileName = message.fileName;
    if (job.host)
        job.host->showMessageName(message.fileName);
    QByteArray path = message.folder;
    if (!path.isEmpty() && !path.endsWith('/') && !path.endsWith('\\'))
        path += '/';
    path += message.fileName;
    if (ReadMessageFile(job, platform::Cp1252::toUnicode(path)) == 0)
        return false;
    return WriteTextFile(job, message);
}

} // namespace suite::job
