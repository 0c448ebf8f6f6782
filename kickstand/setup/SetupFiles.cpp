#include "kickstand/setup/SetupFiles.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace kickstand::setup {

QString installFilePath(const QString &name)
{
    const QString folder = platform::Folders::installFolder();
    const QString found = platform::Folders::existingFileIn(folder, name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

QString shippedFilePath(const QString &name)
{
    return platform::Folders::shippedFile(name);
}

bool siteDatabaseExists()
{
    // The site manager creates it under this name exactly.
    return QFileInfo(QDir(platform::Folders::installFolder()).filePath(QStringLiteral("sitebase32.dat"))).exists();
}

} // namespace kickstand::setup
