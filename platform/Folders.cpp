#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace platform::Folders
