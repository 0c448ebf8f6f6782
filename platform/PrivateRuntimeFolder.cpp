#include "platform/PrivateRuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString modeText(mode_t mode)
{
    return QStringLiteral("%1").arg(uint(mode & 07777), 4, 8, QLatin1Char('0'));
}

// The cache folder holds the private one: when others may write to it, they may swap the
// private folder for their own.
QString problemWithParent(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("cannot be examined (%1)").arg(systemError());
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("is not a folder");
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
        return QStringLiteral("belongs to another user");
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("may be written by others (mode %1)").arg(modeText(info.st_mode));
    return {};
}

} // namespace

QString PrivateRuntimeFolder::problemWith(const QString &path, bool followLink)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if ((followLink ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info)) != 0)
        return QStringLiteral("cannot be examined (%1)").arg(systemError());
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("is a symbolic link");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("is not a folder");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("belongs to another user");
    if ((info.st_mode & 07777) != 0700)
        return QStringLiteral("has mode %1 instead of 0700").arg(modeText(info.st_mode));
    return {};
}

PrivateRuntimeFolder PrivateRuntimeFolder::locate()
{
    PrivateRuntimeFolder folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString problem = problemWith(runtime, true);
        if (problem.isEmpty()) {
            folder.path = runtime;
            return folder;
        }
        folder.refused << QStringLiteral("XDG_RUNTIME_DIR %1 %2").arg(runtime, problem);
    }

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        folder.refused << QStringLiteral("there is no cache folder");
        return folder;
    }
    QDir().mkpath(cache);
    if (const QString problem = problemWithParent(cache); !problem.isEmpty()) {
        folder.refused << QStringLiteral("the cache folder %1 %2").arg(cache, problem);
        return folder;
    }
    const QString own = cache + QStringLiteral("/tarselink-channel");
    const QByteArray native = QFile::encodeName(own);
    if (::mkdir(native.constData(), 0700) == 0)
        ::chmod(native.constData(), 0700); // the umask may have taken the owner's bits
    if (const QString problem = problemWith(own, false); !problem.isEmpty()) {
        folder.refused << QStringLiteral("%1 %2").arg(own, problem);
        return folder;
    }
    folder.path = own;
    return folder;
}

} // namespace platform
