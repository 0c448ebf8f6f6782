#include "suite/sitestore/WorkingCopy.h"

#include "platform/FileLock.h"
#include "platform/RunTimeError.h"
#include "suite/sitestore/ExistingFile.h"
#include "suite/sitestore/StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <optional>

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

void WorkingCopy::removeLeftovers(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QString name = QRegularExpression::escape(file.fileName());
    // A copy's name: the file's, ".change-" and eight hexadecimal digits (see createCopy). The
    // files earlier rebuilds built had the database's name and six letters or digits.
    const QString copy = QStringLiteral("\\.change-[0-9a-f]{8}");
    const QRegularExpression own(QStringLiteral("^%1%2$").arg(name, copy));
    const QRegularExpression built(QStringLiteral("^(%1\\.[A-Za-z0-9]{6})%2$").arg(name, copy));
    for (const QString &entry : folder.entryList({file.fileName() + QStringLiteral(".*change-*")}, QDir::Files | QDir::Hidden)) {
        std::optional<platform::FileLock> builtLock;
        if (!own.match(entry).hasMatch()) {
            const QRegularExpressionMatch match = built.match(entry);
            if (!match.hasMatch())
                continue;
            // Its lock file is there from the moment a session of it began.
            const QString builtFile = folder.filePath(match.captured(1));
            if (QFileInfo::exists(platform::FileLock::lockFileOf(builtFile))) {
                builtLock.emplace(builtFile, std::chrono::milliseconds(0));
                if (!builtLock->isLocked())
                    continue;
            }
        }
        QFile::remove(folder.filePath(entry));
    }
}

WorkingCopy::WorkingCopy(const QString &path, Start start) : m_path(path)
{
    QFile original;
    const bool exists = ExistingFile::openForReading(path, original);
    if (exists)
        m_original = FileIdentity::ofOpenFile(original.handle());
    createCopy();
    if (!exists)
        return;
    try {
        if (start == Start::Copy)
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
