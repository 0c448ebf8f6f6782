#include "suite/job/JobFile.h"

#include <QDir>
#include <QSaveFile>

namespace suite::job {

bool WriteJobFile(JobState &job, const QString &fileName, QByteArrayView packet)
{
    const QString path = job.folderPath + fileName;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(packet.data(), packet.size()) == packet.size()
        && file.commit())
        return true;
    job.writeFailed = true;
    if (job.host)
        job.host->warn(QStringLiteral("The job file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace suite::job
