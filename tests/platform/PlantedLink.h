#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// A symbolic link made in a folder of its own, whose permissions the test chooses, and, when
// the test runs as the system's administrator, handed to another user as if that user had
// planted it.
class PlantedLink {
public:
    static constexpr uid_t OtherUser = 65534; // "nobody"

    // Whether this test can make a link another user's.
    static bool canHandOver() { return ::geteuid() == 0; }

    // The link `name` in `folder` (made with `folderMode`), leading to `target`.
    PlantedLink(const QString &folder, mode_t folderMode, const QString &name, const QString &target)
        : m_path(QDir(folder).filePath(name))
    {
        m_made = QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), folderMode) == 0
            && QFile::link(target, m_path);
    }

    bool made() const { return m_made; }
    const QString &path() const { return m_path; }

    bool handToOtherUser() const
    {
        return ::lchown(QFile::encodeName(m_path).constData(), OtherUser, OtherUser) == 0;
    }

    // Gives the link's folder to the other user's group, whose members its group permissions
    // then concern.
    bool handFolderToOtherGroup() const
    {
        const QByteArray folder = QFile::encodeName(m_path.left(m_path.lastIndexOf(u'/')));
        struct stat info {};
        return ::stat(folder.constData(), &info) == 0 && ::chown(folder.constData(), uid_t(-1), OtherUser) == 0
            && ::chmod(folder.constData(), info.st_mode & 07777) == 0;
    }

private:
    QString m_path;
    bool m_made = false;
};
