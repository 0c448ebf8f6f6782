#include "venuebook/job/SiteDataFile.h"

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "suite/counter/ArchivedString.h"

#include <QDir>

namespace venuebook::job::SiteDataFile {

bool isNamed(const QByteArray &name)
{
    return name.compare("None", Qt::CaseInsensitive) != 0;
}

std::optional<QByteArray> read(const QByteArray &name)
{
    try {
        return platform::RegularFile::read(platform::Cp1252::toUnicode(name));
    } catch (const platform::RunTimeError &) {
        return std::nullopt;
    }
}

std::optional<QByteArray> readArchivedString(const QByteArray &name)
{
    const std::optional<QByteArray> bytes = read(name);
    if (!bytes)
        return std::nullopt;
    qsizetype at = 0;
    suite::counter::ArchivedString::Read string = suite::counter::ArchivedString::read(*bytes, at);
    if (string.status != suite::counter::ArchivedString::Read::Status::Read)
        return std::nullopt;
    return std::move(string.text);
}

QString shown(const QByteArray &name)
{
    return QDir::toNativeSeparators(platform::Cp1252::toUnicode(name));
}

void tellReadError(JobState &job, const QByteArray &name)
{
    if (job.host)
        job.host->warn(QStringLiteral("Error reading %1").arg(shown(name)));
}

} // namespace venuebook::job::SiteDataFile
