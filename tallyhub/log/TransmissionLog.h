#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class SettingsStore;
} // namespace platform

namespace tallyhub {

struct TallyhubState;

// The daily transmission log "<MM><DD><YY>.log" in the install folder, to which the send
// engine appends what happened to every job and file. Texts are appended, never rewritten;
// while the log viewer holds the log (TallyhubState::logViewerBusy) the writer waits, letting
// events run, and it holds logWriterBusy while it appends.
class TransmissionLog {
public:
    TransmissionLog(platform::Clock &clock, TallyhubState &state, const platform::SettingsStore &settings,
                    QString folder);

    // "MMDDYY.log" of the date: month, day and the year's last two digits, each with a
    // leading zero.
    static QString fileName(const QDate &date);
    // Today's log (by the clock) in the log folder.
    QString todaysPath() const;
    const QString &folder() const { return m_folder; }

    // Appends the text to today's log when the switch is on. A log that cannot be opened or
    // created loses the text silently.
    void WriteLogText(QByteArrayView text, bool logSwitch);

    // When the switch is on: appends the job's start and end times, then purges old logs.
    void LogJobTimes(const QDateTime &started, const QDateTime &ended, bool logSwitch);

    // Deletes the logs whose date lies "Days to Track" days (default 7) or more before now;
    // nothing when the value is 0 or less. Only names of six digits and ".log" are logs; the
    // year is 2000 + YY below 90, else 1900 + YY.
    void purgeOldLogs();

    // The local midnight a log's name stands for; nothing for a name that is not a log's.
    // Month and day beyond their ranges carry over as the C library's mktime carries them.
    static std::optional<QDateTime> dateOfLog(const QString &fileName);

private:
    platform::Clock &m_clock;
    TallyhubState &m_state;
    const platform::SettingsStore &m_settings;
    QString m_folder;
};

} // namespace tallyhub
