#include "venuebook/job/JobFile.h"

#include "platform/WholeFile.h"

#include <QDir>

namespace venuebook::job {

bool WriteJobFile(JobState &job, const QString &fileName, QByteArrayView packet)
{
    const QString path = job.folderPath + fileName;
    if (platform::WholeFile::write(path, packet).isEmpty())
        return true;
    job.writeFailed = true;
    if (job.host)
        job.host->warn(QStringLiteral("The job file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace venuebook::job
