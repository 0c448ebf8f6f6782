#include "platform/ProtectedLinks.h"

#include <QDir>
#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform::ProtectedLinks {

namespace {

// As many links in a row as the system itself follows.
constexpr int MaxLinks = 40;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool isTrusted(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// The name of a user or of a group; empty when the system knows none.
QByteArray userName(uid_t user)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return QByteArray(found->pw_name);
}

QByteArray groupName(gid_t group)
{
    std::vector<char> buffer(16384);
    ::group entry{};
    ::group *found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return QByteArray(found->gr_name);
}

// The user's own group, named after the user as most systems make one for each user: its
// write permission lets no one else in.
bool isPrivateGroup(gid_t group)
{
    if (group != ::getegid())
        return false;
    const QByteArray user = userName(::geteuid());
    return !user.isEmpty() && user == groupName(group);
}

// Whether a user other than this one (and the system) may put another link in a name of the
// folder.
bool othersMayChange(const struct stat &folder)
{
    if (!isTrusted(folder.st_uid))
        return true; // its owner may do anything in it
    if (folder.st_mode & S_ISVTX)
        return false; // others may not rename or remove what belongs to this user
    return (folder.st_mode & S_IWOTH) || ((folder.st_mode & S_IWGRP) && !isPrivateGroup(folder.st_gid));
}

// The folder that holds the name, as the system finds it: no ".." is taken back over a link.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

Resolved resolve(const QString &path)
{
    QString at = path;
    for (int followed = 0; followed <= MaxLinks; ++followed) {
        const QByteArray name = QFile::encodeName(at);
        struct stat link {};
        if (name.isEmpty() || name.contains('\0') || ::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return {at, {}};
        if (followed == MaxLinks)
            break;

        const QString folder = folderOf(at);
        struct stat folderInfo {};
        if (::stat(QFile::encodeName(folder).constData(), &folderInfo) != 0)
            return {at, QStringLiteral("%1 is a symbolic link whose folder cannot be checked: it is not followed.")
                            .arg(shown(at))};
        if (!isTrusted(link.st_uid))
            return {at, QStringLiteral("%1 is a symbolic link that belongs to another user: it is not followed.")
                            .arg(shown(at))};
        if (othersMayChange(folderInfo))
            return {at, QStringLiteral("%1 is a symbolic link in a folder other users may change: it is not followed.")
                            .arg(shown(at))};

        QByteArray target(qsizetype(link.st_size > 0 ? link.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size())
            return {at, QStringLiteral("%1 is a symbolic link that cannot be read: it is not followed.").arg(shown(at))};
        target.truncate(qsizetype(length));
        const QString next = QFile::decodeName(target);
        at = QDir::isAbsolutePath(next) ? next : folder + QLatin1Char('/') + next;
    }
    return {at, QStringLiteral("%1 leads through too many symbolic links: it is not followed.").arg(shown(path))};
}

} // namespace platform::ProtectedLinks
