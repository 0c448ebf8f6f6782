#include "platform/FileLock.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The error, its description naming the lock file and saying what is wrong with it, so that
// every program that reports it by number and description names the file.
RunTimeError refusal(int number, const QString &lockFile, const QString &why)
{
    const QString sentence = QStringLiteral("The lock file %1 %2.").arg(QDir::toNativeSeparators(lockFile), why);
    return RunTimeError(number, RunTimeError::descriptionOf(number) + QStringLiteral(": ") + sentence, sentence);
}

} // namespace

QString FileLock::lockFileOf(const QString &lockedFile)
{
    return lockedFile + QStringLiteral(".writelock");
}

FileLock::FileLock(const QString &lockedFile, std::chrono::milliseconds wait)
    : FileLock(lockedFile, Mode::Exclusive, wait)
{
}

FileLock::FileLock(const QString &lockedFile, Mode mode, std::chrono::milliseconds wait)
{
    const QString lockFile = lockFileOf(lockedFile);
    const QByteArray name = QFile::encodeName(lockFile);
    if (name.contains('\0')) {
        m_error = refusal(RunTimeError::PathFileAccess, lockFile, QStringLiteral("is no file name the system takes"));
        return;
    }
    // Private to its user, and never through a link: flock() needs no more than read access,
    // so a lock file another user can open is one that user can hold for ever.
    const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        m_error = refusal(error == ENOENT || error == ENOTDIR ? RunTimeError::PathNotFound : RunTimeError::PathFileAccess,
                          lockFile,
                          error == ELOOP ? QStringLiteral("is a symbolic link, not a lock file")
                                         : QStringLiteral("cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        m_error = refusal(RunTimeError::PathFileAccess, lockFile, QStringLiteral("is not a regular file"));
        return;
    }
    if (info.st_uid != ::geteuid()) {
        ::close(fd);
        m_error = refusal(RunTimeError::PathFileAccess, lockFile, QStringLiteral("belongs to another user"));
        return;
    }
    // One made before lock files were private.
    if ((info.st_mode & 077) != 0) {
        [[maybe_unused]] const int narrowed = ::fchmod(fd, 0600);
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    std::chrono::milliseconds pause{1};
    const int operation = mode == Mode::Shared ? LOCK_SH : LOCK_EX;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || Clock::now() >= deadline) {
            ::close(fd);
            m_error = RunTimeError(error == EWOULDBLOCK ? RunTimeError::PermissionDenied : RunTimeError::PathFileAccess);
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(16));
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform
