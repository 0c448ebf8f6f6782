#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::Folders {

namespace {

QString fromEnvironment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QString configFolder()
{
    QString base = fromEnvironment("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/tarselink");
}

QString made(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString installFolder()
{
    const QString home = fromEnvironment("TARSELINK_HOME");
    return home.isEmpty() ? programFolder() : home;
}

QString windowsFolder()
{
    return made(windowsFolderPath());
}

QString windowsFolderPath()
{
    const QString windows = fromEnvironment("TARSELINK_WINDOWS");
    return windows.isEmpty() ? configFolder() : windows;
}

QString settingsFolder()
{
    return made(configFolder());
}

QString installFile(const QString &name)
{
    return QDir(installFolder()).filePath(name);
}

QString existingFileIn(const QString &folder, const QString &name)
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

QString shippedFile(const QString &name, const QString &programFolder)
{
    const QString installed = existingFileIn(installFolder(), name);
    if (!installed.isEmpty())
        return installed;
    const QString shipped = existingFileIn(programFolder.isEmpty() ? Folders::programFolder() : programFolder, name);
    return shipped.isEmpty() ? installFile(name) : shipped;
}

} // namespace platform::Folders
