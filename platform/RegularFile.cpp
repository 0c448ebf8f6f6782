#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include "platform/ProtectedLinks.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::RegularFile {

namespace {

// A file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    // Closes it now; false when the close reports a failure (of a delayed write).
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }
    // Hands the descriptor over; it is no longer closed here.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Refuses what is not a regular file, saying what it is.
[[noreturn]] void refuseKind(const QString &path, mode_t mode)
{
    const char *kind = S_ISLNK(mode)    ? "a symbolic link"
                       : S_ISDIR(mode)  ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something else";
    throw RunTimeError::about(RunTimeError::PathFileAccess,
                              QStringLiteral("%1 is %2, not a regular file.").arg(shown(path), QLatin1String(kind)));
}

QByteArray nativeName(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        throw RunTimeError::about(RunTimeError::FileNotFound, QStringLiteral("No file was named."));
    // The system would take the name only up to its NUL, which is another file.
    if (name.contains('\0'))
        throw RunTimeError::about(RunTimeError::PathFileAccess,
                                  QStringLiteral("%1 is no file name the system takes.").arg(shown(path)));
    return name;
}

[[noreturn]] void raiseForReading(int error, const QString &path)
{
    if (error == ENOENT || error == ENOTDIR)
        throw RunTimeError::about(RunTimeError::FileNotFound, QStringLiteral("%1 does not exist.").arg(shown(path)));
    if (error == ELOOP)
        refuseKind(path, S_IFLNK);
    throw RunTimeError::about(RunTimeError::PathFileAccess, QStringLiteral("%1 cannot be read: %2.")
                                                                .arg(shown(path), QString::fromLocal8Bit(std::strerror(error))));
}

[[noreturn]] void refuseSize(const QString &path, qint64 limit)
{
    throw RunTimeError::about(RunTimeError::OutOfMemory,
                              QStringLiteral("%1 holds more than %2 bytes, the most read of such a file.")
                                  .arg(shown(path))
                                  .arg(limit));
}

// The regular file at `path` opened for reading, of at most `limit` bytes, a link followed as
// `links` says; `info` its status.
Descriptor openForReading(const QString &path, qint64 limit, Links links, struct stat &info)
{
    QByteArray name = nativeName(path);
    if (links == Links::FollowOwn) {
        const ProtectedLinks::Resolved resolved = ProtectedLinks::resolve(path);
        if (!resolved.refusal.isEmpty())
            throw RunTimeError::about(RunTimeError::PathFileAccess, resolved.refusal);
        name = QFile::encodeName(resolved.path);
    }
    const bool follow = links == Links::Follow;

    if ((follow ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0)
        raiseForReading(errno, path);
    // Checked before opening: opening a serial device alone changes its lines.
    if (!S_ISREG(info.st_mode))
        refuseKind(path, info.st_mode);
    if (info.st_size > limit)
        refuseSize(path, limit);

    // Non-blocking, should a FIFO take the file's place after the check; not through a link
    // that takes it then.
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW)));
    if (file.get() < 0)
        raiseForReading(errno, path);
    if (::fstat(file.get(), &info) != 0)
        raiseForReading(errno, path);
    if (!S_ISREG(info.st_mode))
        refuseKind(path, info.st_mode);
    if (info.st_size > limit)
        refuseSize(path, limit);
    return file;
}

} // namespace

QByteArray read(const QString &path, qint64 limit, Links links)
{
    struct stat info {};
    Descriptor file = openForReading(path, limit, links, info);

    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            raiseForReading(errno, path);
        if (got == 0)
            return bytes;
        // The file may grow while it is read.
        if (bytes.size() + got > limit)
            refuseSize(path, limit);
        bytes.append(chunk, qsizetype(got));
    }
}

Reader::Reader(const QString &path, qint64 limit) : m_limit(limit)
{
    struct stat info {};
    m_fd = openForReading(path, limit, Links::Follow, info).release();
    m_size = info.st_size;
}

Reader::~Reader()
{
    ::close(m_fd);
}

QByteArray Reader::readAt(qint64 offset, qint64 length) const
{
    if (offset < 0 || length < 0)
        raise(RunTimeError::InvalidArgument);
    const auto readInto = [this](char *into, qint64 size, qint64 from) {
        qint64 got = 0;
        while (got < size) {
            const ssize_t part = ::pread(m_fd, into + got, size_t(size - got), off_t(from + got));
            if (part < 0 && errno == EINTR)
                continue;
            if (part < 0)
                raise(RunTimeError::PathFileAccess);
            if (part == 0)
                break;
            got += part;
        }
        return got;
    };
    const qint64 allowed = std::min(length, std::max<qint64>(m_limit - offset, 0));
    QByteArray bytes(qsizetype(allowed), Qt::Uninitialized);
    bytes.truncate(qsizetype(readInto(bytes.data(), allowed, offset)));
    // The file may have grown beyond the limit since it was opened.
    char beyond = 0;
    if (allowed < length && bytes.size() == allowed && readInto(&beyond, 1, offset + allowed) > 0)
        raise(RunTimeError::OutOfMemory);
    return bytes;
}

void append(const QString &path, QByteArrayView bytes)
{
    const QByteArray name = nativeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        raise(RunTimeError::PathFileAccess);

    // O_NOFOLLOW and O_NONBLOCK for a link or a FIFO that takes the file's place after the check.
    Descriptor file(
        ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            raise(RunTimeError::PathNotFound);
        case EACCES:
        case EPERM:
        case EROFS:
        case ELOOP:
        case ENXIO:
        case EISDIR:
        case ETXTBSY:
            raise(RunTimeError::PathFileAccess);
        default:
            raise(RunTimeError::DeviceIoError);
        }
    }
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        raise(RunTimeError::PathFileAccess);
    if (const int flags = ::fcntl(file.get(), F_GETFL); flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        raise(RunTimeError::DeviceIoError);

    // Every appender holds the lock from the size it finds to the end of its write, so what a
    // failed write leaves can be cut off again without touching another program's entry.
    while (::flock(file.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            raise(RunTimeError::DeviceIoError);
    }
    if (::fstat(file.get(), &info) != 0)
        raise(RunTimeError::DeviceIoError);
    const off_t before = info.st_size;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            [[maybe_unused]] const int cut = ::ftruncate(file.get(), before);
            raise(RunTimeError::DiskFull);
        }
        written += qsizetype(put);
    }
    if (!file.close())
        raise(RunTimeError::DiskFull);
}

} // namespace platform::RegularFile
