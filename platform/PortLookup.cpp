#include "platform/PortLookup.h"

#include "platform/Folders.h"
#include "platform/ProfileFile.h"
#include "platform/SerialPortNames.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform {

namespace {

struct Status {
    qint64 time = -1;
    qint64 size = -1;
    quint64 id = 0;
};

// The nanosecond time and the inode tell a file replaced within one millisecond (profile
// files are replaced whole, each time by a new file).
Status statusOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec, qint64(info.st_size),
            quint64(info.st_ino) ^ (quint64(info.st_dev) << 32)};
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.lastModified().toMSecsSinceEpoch(), info.size(), 0};
#endif
}

} // namespace

PortLookup::Stamp PortLookup::currentStamp() const
{
    Stamp stamp;
    stamp.folder = Folders::windowsFolderPath();
    stamp.folderTime = statusOf(stamp.folder).time;
    // The file's name (in whatever case it is written) changes only with the folder.
    const bool sameFolder = stamp.folderTime != -1 && stamp.folder == m_stamp.folder
                            && stamp.folderTime == m_stamp.folderTime;
    stamp.path = sameFolder ? m_stamp.path : ProfileFile::winIni().path();
    const Status file = statusOf(stamp.path);
    stamp.fileTime = file.time;
    stamp.fileSize = file.size;
    stamp.fileId = file.id;
    return stamp;
}

QString PortLookup::devicePath(const QString &name)
{
    const Stamp stamp = currentStamp();
    if (!(stamp == m_stamp)) {
        m_stamp = stamp;
        m_winIni = ProfileFile(stamp.path).read();
    }
    const QString mapped = SerialPortNames::mappedDevicePath(m_winIni, name);
    return mapped.isEmpty() ? SerialPortNames::existingDevicePath(name) : mapped;
}

} // namespace platform
