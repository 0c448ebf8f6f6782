#include "platform/WholeFile.h"

#include "platform/ProtectedLinks.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::WholeFile {

namespace {

constexpr int TemporaryNameAttempts = 100;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString failure(const QString &what, const QString &path, int error)
{
    return QStringLiteral("%1 %2: %3.").arg(what, shown(path), QString::fromLocal8Bit(std::strerror(error)));
}

// "<file>.XXXXXX" beside the file, made by this call alone and opened for writing: a new file
// gets the permissions the user's file mask gives, a replacement those of the file it replaces.
int createTemporary(const QByteArray &target, const struct stat *old, QByteArray &name, int &error)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, old ? 0600 : 0666);
        if (fd >= 0) {
            if (old && ::fchmod(fd, old->st_mode & 0777) != 0) {
                error = errno;
                ::close(fd);
                ::unlink(name.constData());
                return -1;
            }
            return fd;
        }
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

bool writeAll(int fd, QByteArrayView bytes, int &error)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            error = put < 0 ? errno : ENOSPC;
            return false;
        }
        written += qsizetype(put);
    }
    return true;
}

} // namespace

QString write(const QString &path, QByteArrayView bytes)
{
    // The temporary file is made and renamed here, not by a library that would follow a link at
    // the destination by itself: only the links the check lets through are followed, and a link
    // that takes the file's place afterwards is replaced, never written through.
    const ProtectedLinks::Resolved destination = ProtectedLinks::resolve(path);
    if (!destination.refusal.isEmpty())
        return destination.refusal;
    const QByteArray target = QFile::encodeName(destination.path);
    if (target.isEmpty() || target.contains('\0'))
        return QStringLiteral("%1 is no file name the system takes.").arg(shown(path));

    struct stat old {};
    const bool replacing = ::lstat(target.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return QStringLiteral("%1 is not a regular file: it is not replaced.").arg(shown(destination.path));

    QByteArray temporary;
    int error = 0;
    const int fd = createTemporary(target, replacing ? &old : nullptr, temporary, error);
    if (fd < 0)
        return failure(QStringLiteral("Cannot create a file beside"), destination.path, error);
    bool written = writeAll(fd, bytes, error);
    // On the disk before the rename, so that a crash leaves the old file or the new one. A file
    // system that cannot sync says so without losing anything.
    if (written && ::fdatasync(fd) != 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT)) {
        error = errno;
        written = false;
    }
    if (::close(fd) != 0 && written) {
        error = errno;
        written = false;
    }
    if (!written) {
        ::unlink(temporary.constData());
        if (error == ENOSPC || error == EFBIG || error == EDQUOT)
            return QStringLiteral("The disk is full: %1 could not be written whole.").arg(shown(destination.path));
        return failure(QStringLiteral("Cannot write"), destination.path, error);
    }
    if (std::rename(temporary.constData(), target.constData()) != 0) {
        error = errno;
        ::unlink(temporary.constData());
        return failure(QStringLiteral("Cannot replace"), destination.path, error);
    }
    return {};
}

} // namespace platform::WholeFile
