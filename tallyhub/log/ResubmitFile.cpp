#include "tallyhub/log/ResubmitFile.h"

#include "tallyhub/log/TimeText.h"
#include "tallyhub/queue/JobFolder.h"
#include "tallyhub/queue/TallyhubOptions.h"

#include "platform/Clock.h"
#include "platform/FileLock.h"
#include "platform/ProfileFile.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/WholeFile.h"

#include <QDir>

namespace tallyhub {

using platform::ProfileFile;

namespace {

const QString Slots = QString::fromLatin1(ResubmitRecord::SlotsSection);
const QString TimeStampKey = QStringLiteral("Time Stamp");

QString slotKey(qsizetype n)
{
    return QString::fromLatin1(ResubmitRecord::SlotStem) + QString::number(n);
}

// The file's lines without the empty ones, each with its own line ending (a last line
// without one gets the first line's).
QByteArray withoutEmptyLines(const QByteArray &bytes)
{
    const QByteArray lineEnding = bytes.contains("\r\n") || !bytes.contains('\n') ? QByteArrayLiteral("\r\n")
                                                                                   : QByteArrayLiteral("\n");
    QByteArray kept;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', at);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        const QByteArrayView line = QByteArrayView(bytes).sliced(at, end - at);
        QByteArrayView body = line;
        if (body.endsWith('\n'))
            body.chop(1);
        if (body.endsWith('\r'))
            body.chop(1);
        if (!body.isEmpty()) {
            kept += line;
            if (newline < 0)
                kept += lineEnding;
        }
        at = end;
    }
    return kept;
}

} // namespace

ResubmitFile::ResubmitFile(platform::Clock &clock, const platform::SettingsStore &settings, QString installFolder)
    : m_clock(clock), m_settings(settings), m_installFolder(std::move(installFolder))
{
}

QString ResubmitFile::path() const
{
    return QDir(m_installFolder).filePath(QString::fromLatin1(FileName));
}

bool ResubmitFile::recordFailedJob(const JobEntry &entry)
{
    PurgeResubmitFile();
    return writeRecord(entry);
}

bool ResubmitFile::writeRecord(const JobEntry &entry)
{
    m_errorNumber = 0;
    m_errorString.clear();
    if (entry.jobNumber < 0)
        return fail(platform::RunTimeError::InvalidArgument, QStringLiteral("no job number"));
    const QDateTime written = m_clock.now();
    ProfileFile file(path());
    const bool ok = file.update([&](const ProfileFile::Snapshot &current) {
        QList<ProfileFile::Change> changes;
        for (qsizetype n = 1;; ++n) {
            const QByteArray value = current.value(Slots, slotKey(n));
            if (value.isEmpty()) {
                changes.append(ProfileFile::Change::setNumber(Slots, slotKey(n), entry.jobNumber));
                break;
            }
            if (ResubmitRecord::jobNumberOf(value) == entry.jobNumber)
                break;
        }
        changes.append(ResubmitRecord::sectionChanges(entry, written));
        return changes;
    });
    return ok || fail(file.errorNumber(), file.errorString());
}

bool ResubmitFile::PurgeResubmitFile()
{
    m_errorNumber = 0;
    m_errorString.clear();
    const int days = TallyhubOptions::load(m_settings).resubmitDays;
    if (days < 0)
        return true;
    const QDateTime now = m_clock.now();
    const qint64 oldest = qint64(days) * 86400;

    QList<int> droppedJobs;
    bool dropped = false;
    ProfileFile file(path());
    const bool ok = file.update([&](const ProfileFile::Snapshot &current) {
        droppedJobs.clear();
        dropped = false;
        QList<ProfileFile::Change> changes;
        qsizetype kept = 0;
        for (qsizetype n = 1;; ++n) {
            const QByteArray value = current.value(Slots, slotKey(n));
            if (value.isEmpty())
                break;
            const std::optional<int> job = ResubmitRecord::jobNumberOf(value);
            bool keep = false;
            if (job) {
                const std::optional<QDateTime> stamp =
                    TimeText::parseStamp(current.value(QString::number(*job), TimeStampKey));
                if (stamp) {
                    const qint64 age = stamp->secsTo(now);
                    keep = age >= 0 && age <= oldest;
                }
            }
            if (keep) {
                ++kept;
                if (kept != n) {
                    changes.append(ProfileFile::Change::removeKey(Slots, slotKey(n)));
                    changes.append(ProfileFile::Change::setNumber(Slots, slotKey(kept), *job));
                }
                continue;
            }
            dropped = true;
            changes.append(ProfileFile::Change::removeKey(Slots, slotKey(n)));
            // A slot that names no job chooses no section and no folder to delete.
            if (job) {
                changes.append(ProfileFile::Change::removeSection(QString::number(*job)));
                droppedJobs.append(*job);
            }
        }
        return changes;
    });
    if (!ok)
        return fail(file.errorNumber(), file.errorString());
    for (const int job : droppedJobs)
        DeleteJobFolder(QByteArray::number(job));
    return !dropped || dropEmptyLines();
}

bool ResubmitFile::dropEmptyLines()
{
    const platform::FileLock lock(path());
    if (!lock.isLocked())
        return fail(lock.error()->number(), platform::FileLock::lockFileOf(path()));
    QByteArray before;
    try {
        before = platform::RegularFile::read(path());
    } catch (const platform::RunTimeError &error) {
        return error.number() == platform::RunTimeError::FileNotFound || fail(error.number(), path());
    }
    const QByteArray after = withoutEmptyLines(before);
    if (after == before)
        return true;
    if (const QString why = platform::WholeFile::write(path(), after); !why.isEmpty())
        return fail(platform::RunTimeError::PathFileAccess, why);
    return true;
}

bool ResubmitFile::forgetJob(int jobNumber, const QList<int> &stillListed)
{
    m_errorNumber = 0;
    m_errorString.clear();
    QStringList numbers;
    for (const int job : stillListed)
        numbers.append(QString::number(job));
    QList<ProfileFile::Change> changes{ProfileFile::Change::removeSection(QString::number(jobNumber))};
    changes.append(ProfileFile::numberedListChanges(Slots, QString::fromLatin1(ResubmitRecord::SlotStem), numbers));
    ProfileFile file(path());
    return file.write(changes) || fail(file.errorNumber(), file.errorString());
}

QList<int> ResubmitFile::jobNumbers() const
{
    return ResubmitRecord::jobNumbers(ProfileFile(path()).read());
}

ResubmitRecord::Record ResubmitFile::record(int jobNumber) const
{
    return ResubmitRecord::read(ProfileFile(path()).read(), jobNumber);
}

bool ResubmitFile::DeleteJobFolder(QByteArrayView jobNumberText)
{
    const std::optional<int> job = ResubmitRecord::jobNumberOf(jobNumberText);
    if (!job)
        return false;
    return JobFolder::remove(JobFolder::path(m_installFolder, *job));
}

bool ResubmitFile::fail(int number, const QString &text)
{
    m_errorNumber = number;
    m_errorString = text;
    return false;
}

} // namespace tallyhub
