#include "suite/sitestore/ExistingFile.h"

#include "platform/RunTimeError.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace suite::sitestore::ExistingFile {

using platform::RunTimeError;

bool openForReading(const QString &path, QFile &file)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0'))
        platform::raise(RunTimeError::PathFileAccess);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        platform::raise(errno == ENOTDIR ? RunTimeError::PathNotFound : RunTimeError::PathFileAccess);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        platform::raise(RunTimeError::PathFileAccess);
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        platform::raise(RunTimeError::PathFileAccess);
    }
    return true;
}

} // namespace suite::sitestore::ExistingFile
