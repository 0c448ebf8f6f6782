#include "platform/FileLock.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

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
    const QByteArray name = QFile::encodeName(lockFileOf(lockedFile));
    if (name.contains('\0')) {
        m_error = RunTimeError(RunTimeError::PathFileAccess);
        return;
    }
    // flock() needs no write access, so a lock file another user created serves as well.
    const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_error = RunTimeError(errno == ENOENT || errno == ENOTDIR ? RunTimeError::PathNotFound
                                                                   : RunTimeError::PathFileAccess);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        m_error = RunTimeError(RunTimeError::PathFileAccess);
        return;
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
