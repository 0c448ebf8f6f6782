#include "kickstand/setup/SetupFiles.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace kickstand::setup {

namespace {

// An existing file of the folder whose name matches without regard to case; its own
// spelling first.
QString existingIn(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList found = dir.entryList({name}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &entry : found) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

} // namespace

QString installFilePath(const QString &name)
{
    const QString folder = platform::Folders::installFolder();
    const QString found = existingIn(folder, name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

QString shippedFilePath(const QString &name)
{
    const QString installed = existingIn(platform::Folders::installFolder(), name);
    if (!installed.isEmpty())
        return installed;
    const QString shipped = existingIn(platform::Folders::programFolder(), name);
    return shipped.isEmpty() ? installFilePath(name) : shipped;
}

bool siteDatabaseExists()
{
    // The site manager creates it under this name exactly.
    return QFileInfo(QDir(platform::Folders::installFolder()).filePath(QStringLiteral("sitebase32.dat"))).exists();
}

} // namespace kickstand::setup
