#include "corbelon/ExportFiles.h"

#include "platform/RunTimeError.h"

#include <QDir>
#include <QFileInfo>

namespace corbelon::ExportFiles {

QString find(const QString &folder, const QString &name)
{
    // Whatever has the name is found, so that something other than a file in an export's place
    // is refused with the export's name rather than passed over.
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList matches = dir.entryList({name}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return matches.isEmpty() ? QString() : dir.filePath(matches.first());
}

platform::RunTimeError unreadable(const QString &path, const platform::RunTimeError &error)
{
    const QString why = error.description().isEmpty() ? platform::RunTimeError::descriptionOf(error.number())
                                                       : error.description();
    return platform::RunTimeError(error.number(), QStringLiteral("%1 cannot be read: %2").arg(path, why));
}

} // namespace corbelon::ExportFiles
