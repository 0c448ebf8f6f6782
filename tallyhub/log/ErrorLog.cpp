#include "tallyhub/log/ErrorLog.h"

#include "tallyhub/log/ErrorLogLine.h"
#include "tallyhub/log/ResubmitFile.h"
#include "tallyhub/log/ResubmitRecord.h"
#include "tallyhub/queue/JobFolder.h"
#include "tallyhub/queue/JobListView.h"
#include "tallyhub/queue/JobQueue.h"
#include "tallyhub/queue/SendEngine.h"
#include "tallyhub/queue/TallyhubOptions.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/Cp1252.h"
#include "platform/ProfileFile.h"
#include "platform/Prompter.h"

#include <QFileInfo>

namespace tallyhub {

namespace {

// A "Resub" value is read as at most this many characters.
constexpr qsizetype SlotValueLength = 99;

// config.tbl was sent first when the job was queued; run.seq is never sent again.
const QString ConfigTable = QStringLiteral("config.tbl");

bool canEnter(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isExecutable() && info.isReadable();
}

} // namespace

ErrorLog::ErrorLog(ResubmitFile &file, platform::Prompter &prompter) : m_file(file), m_prompter(prompter)
{
}

void ErrorLog::load()
{
    const platform::ProfileFile::Snapshot file = platform::ProfileFile(m_file.path()).read();
    m_lines.clear();
    for (const QString &value : file.numberedList(QString::fromLatin1(ResubmitRecord::SlotsSection),
                                                  QString::fromLatin1(ResubmitRecord::SlotStem), SlotValueLength))
        m_lines.append(ErrorLogLine::of(file, platform::Cp1252::fromUnicode(value)));
}

QByteArray ErrorLog::jobNumberText(int index) const
{
    return ErrorLogLine::jobNumberText(m_lines.value(index));
}

void ErrorLog::resubmit(const QList<int> &selected, const Queueing &to)
{
    if (selected.isEmpty()) {
        to.jobList.ShowMessage(QString::fromLatin1(NoJobSelected));
        return;
    }
    bool queued = false;
    for (auto index = selected.crbegin(); index != selected.crend(); ++index)
        queued = resubmitLine(*index, to) || queued;
    // One start of the engine serves every resubmitted job.
    if (queued && !to.state.sendingState) {
        to.engine.postSendJob();
        to.state.sendingState = true;
    }
}

bool ErrorLog::resubmitLine(int index, const Queueing &to)
{
    if (index < 0 || index >= m_lines.size())
        return false;
    const QByteArray text = jobNumberText(index);
    // The value names a folder in the install folder: nothing but a job number may.
    const std::optional<int> jobNumber = ResubmitRecord::jobNumberOf(text);
    if (!jobNumber) {
        refuse(QStringLiteral("\"%1\" in %2 is not a job number; it is not resubmitted.")
                   .arg(platform::Cp1252::toUnicode(text), QString::fromLatin1(ResubmitFile::FileName)));
        return false;
    }
    const QString folder = JobFolder::path(m_file.installFolder(), *jobNumber);
    if (!canEnter(folder)) {
        // The line stays, so that a later rewrite of the slots keeps the job's record too.
        refuse(QString::fromLatin1(FolderGone));
        return false;
    }
    m_lines.removeAt(index);

    const ResubmitRecord::Record record = m_file.record(*jobNumber);
    QStringList names = JobFolder::files(folder, ConfigTable);
    names.append(JobFolder::messageFiles(folder));
    for (const QString &name : names) {
        JobEntry entry = record.settings;
        entry.fileName = name;
        MeasureJobEntry(entry, folder);
        to.queue.append(std::move(entry));
    }
    forget(*jobNumber);
    if (!names.isEmpty())
        to.engine.jobQueued(to.queue.at(to.queue.size() - names.size()));
    to.jobList.addJobLine(QByteArray::number(*jobNumber) + '\t' + record.settings.siteName + '\t'
                          + record.settings.address);
    return true;
}

void ErrorLog::remove(const QList<int> &selected)
{
    for (auto index = selected.crbegin(); index != selected.crend(); ++index) {
        if (*index < 0 || *index >= m_lines.size())
            continue;
        const QByteArray text = jobNumberText(*index);
        m_lines.removeAt(*index);
        const std::optional<int> jobNumber = ResubmitRecord::jobNumberOf(text);
        if (!jobNumber) {
            // A value that names no job has no folder; -1 names no section either, so only the
            // slots are written again.
            forget(-1);
            continue;
        }
        forget(*jobNumber);
        m_file.DeleteJobFolder(text);
    }
}

void ErrorLog::forget(int jobNumber)
{
    QList<int> stillListed;
    for (const QByteArray &line : std::as_const(m_lines)) {
        if (const std::optional<int> listed = ResubmitRecord::jobNumberOf(ErrorLogLine::jobNumberText(line)))
            stillListed.append(*listed);
    }
    if (!m_file.forgetJob(jobNumber, stillListed))
        refuse(QStringLiteral("%1 could not be changed: %2").arg(m_file.path(), m_file.errorString()));
}

void ErrorLog::refuse(const QString &text)
{
    m_prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                       QString::fromLatin1(TallyhubOptions::Application));
}

} // namespace tallyhub
