#pragma once

#include "tallyhub/log/ResubmitRecord.h"
#include "tallyhub/queue/JobEntry.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class SettingsStore;
} // namespace platform

namespace tallyhub {

// resubmit.ini in the install folder: the jobs that could not be finished, with their
// settings, for the Error Log to list, show and queue again. Every change is a
// read-modify-write under the file's lock, so other writers keep their changes.
class ResubmitFile {
public:
    static constexpr char FileName[] = "resubmit.ini";

    ResubmitFile(platform::Clock &clock, const platform::SettingsStore &settings, QString installFolder);

    QString path() const;
    const QString &installFolder() const { return m_installFolder; }

    // The end of a failed job: PurgeResubmitFile, then writeRecord. False when the record
    // could not be written.
    bool recordFailedJob(const JobEntry &entry);

    // Writes the job's record stamped with the clock's now: the first slot that holds the job
    // or is empty gets its number, then its section is written whole. A negative job number,
    // which names no folder, is refused with error 5.
    bool writeRecord(const JobEntry &entry);

    // Drops every record whose time stamp does not parse or lies in the future or more than
    // "ResubmitDays" days (default 7) in the past, with its section and its job folder, and
    // renumbers the remaining slots from 1 without gaps. Nothing when the option is negative.
    // A slot that holds no job number is dropped without touching any section or folder.
    // False when the file could not be changed.
    bool PurgeResubmitFile();

    // The Error Log's resubmission and deletion of a job: its section deleted and the slots
    // written again from 1 with the jobs still listed, in one write.
    bool forgetJob(int jobNumber, const QList<int> &stillListed);

    // The jobs listed, in slot order, and one job's record.
    QList<int> jobNumbers() const;
    ResubmitRecord::Record record(int jobNumber) const;

    // Deletes every file of "<install folder>/<job number>/", then the folder. Refused (false,
    // nothing deleted) unless the text is a job number as ResubmitRecord::jobNumberOf reads
    // it; true when the folder is gone afterwards.
    bool DeleteJobFolder(QByteArrayView jobNumberText);

    int errorNumber() const { return m_errorNumber; }
    const QString &errorString() const { return m_errorString; }

private:
    bool fail(int number, const QString &text);
    bool dropEmptyLines();

    platform::Clock &m_clock;
    const platform::SettingsStore &m_settings;
    QString m_installFolder;
    int m_errorNumber = 0;
    QString m_errorString;
};

} // namespace tallyhub
