#include "suite/sitestore/WorkingCopy.h"

#include "platform/RunTimeError.h"
#include "suite/sitestore/ExistingFile.h"
#include "suite/sitestore/StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace suite::sitestore {

using platform::RunTimeError;

namespace {

constexpr int NameAttempts = 100;
constexpr qint64 CopyChunk = 1024 * 1024;

// Makes a rename in `folder` last through a crash.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

WorkingCopy::WorkingCopy(const QString &path) : m_path(path)
{
    QFile original;
    const bool exists = ExistingFile::openForReading(path, original);
    createCopy();
    if (!exists)
        return;
    try {
        copyFrom(original);
    } catch (...) {
        m_copy.close();
        m_copy.remove();
        throw;
    }
    m_copy.setPermissions(original.permissions());
}

WorkingCopy::~WorkingCopy()
{
    if (!m_done) {
        m_copy.close();
        m_copy.remove();
    }
}

// A new name beside the file, created here and nowhere else: opened only when it did not
// exist, and with the permissions a new file gets.
void WorkingCopy::createCopy()
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        m_copy.setFileName(QStringLiteral("%1.change-%2").arg(m_path).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (m_copy.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered))
            return;
        if (m_copy.error() != QFileDevice::OpenError || !QFileInfo::exists(m_copy.fileName()))
            break;
    }
    platform::raise(QFileInfo(m_path).absoluteDir().exists() ? RunTimeError::PathFileAccess : RunTimeError::PathNotFound);
}

void WorkingCopy::copyFrom(QFile &original)
{
    QByteArray chunk(CopyChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = original.read(chunk.data(), CopyChunk);
        if (got < 0)
            platform::raise(RunTimeError::DeviceIoError);
        if (got == 0)
            return;
        if (m_copy.write(chunk.constData(), got) != got)
            platform::raise(RunTimeError::DiskFull);
    }
}

void WorkingCopy::commit()
{
    const bool written = m_copy.flush() && ::fsync(m_copy.handle()) == 0;
    m_copy.close();
    if (!written
        || std::rename(QFile::encodeName(m_copy.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0) {
        m_copy.remove();
        m_done = true;
        StoreError::writeError();
    }
    m_done = true;
    syncFolder(QFileInfo(m_path).absolutePath());
}

} // namespace suite::sitestore
