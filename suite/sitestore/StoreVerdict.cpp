#include "suite/sitestore/StoreVerdict.h"

#include <QFile>

#include <algorithm>

#include <sys/stat.h>
#include <time.h>

namespace suite::sitestore {

namespace {

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileIdentity identityOf(const struct stat &info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size), nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

} // namespace

std::optional<FileIdentity> FileIdentity::ofOpenFile(int fd)
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    return identityOf(info);
}

std::optional<FileIdentity> FileIdentity::ofPath(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return identityOf(info);
}

void StoreVerdict::noteSound(const std::optional<FileIdentity> &file, qint64 checkedFrom)
{
    // Some file systems keep times to two seconds.
    constexpr qint64 Unsure = 2'000'000'000;
    if (file && std::max(file->modified, file->changed) < checkedFrom - Unsure) {
        m_file = file;
        m_damage.reset();
    } else if (!holdsFor(file) || m_damage) {
        // What this session wrote itself stays noted.
        m_file.reset();
        m_damage.reset();
    }
}

void StoreVerdict::noteWritten(const std::optional<FileIdentity> &file)
{
    m_file = file;
    m_damage.reset();
}

void StoreVerdict::noteFailure(const std::optional<FileIdentity> &file, const platform::RunTimeError &error)
{
    // The store's texts for a file that cannot be read or is damaged all come with 57; a lock
    // not taken or a file not opened says nothing about the file's bytes.
    if (file && error.number() == platform::RunTimeError::DeviceIoError) {
        m_file = file;
        m_damage = error;
    }
}

qint64 StoreVerdict::now()
{
    struct timespec time {};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
}

} // namespace suite::sitestore
