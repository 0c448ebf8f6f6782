#include "tallyhub/log/TransmissionLog.h"

#include "tallyhub/log/LogTexts.h"
#include "tallyhub/log/LogViewerHold.h"
#include "tallyhub/queue/TallyhubOptions.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/Clock.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tallyhub {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Holds the writer's flag for the length of one append.
class WriterBusy {
public:
    explicit WriterBusy(TallyhubState &state) : m_state(state) { m_state.logWriterBusy = true; }
    ~WriterBusy() { m_state.logWriterBusy = false; }
    WriterBusy(const WriterBusy &) = delete;
    WriterBusy &operator=(const WriterBusy &) = delete;

private:
    TallyhubState &m_state;
};

} // namespace

TransmissionLog::TransmissionLog(platform::Clock &clock, TallyhubState &state, const platform::SettingsStore &settings,
                                 QString folder)
    : m_clock(clock), m_state(state), m_settings(settings), m_folder(std::move(folder))
{
}

QString TransmissionLog::fileName(const QDate &date)
{
    return twoDigits(date.month()) + twoDigits(date.day()) + twoDigits(date.year() % 100) + QStringLiteral(".log");
}

QString TransmissionLog::todaysPath() const
{
    return QDir(m_folder).filePath(fileName(m_clock.now().date()));
}

void TransmissionLog::WriteLogText(QByteArrayView text, bool logSwitch)
{
    if (!logSwitch)
        return;
    const QString path = todaysPath();
    waitWhileSet(m_clock, m_state.logViewerBusy);
    const WriterBusy busy(m_state);
    try {
        platform::RegularFile::append(path, text);
    } catch (const platform::RunTimeError &) {
        // A log that cannot be opened or created loses the text.
    }
}

void TransmissionLog::LogJobTimes(const QDateTime &started, const QDateTime &ended, bool logSwitch)
{
    if (!logSwitch)
        return;
    WriteLogText(LogTexts::jobTimes(started, ended), true);
    purgeOldLogs();
}

std::optional<QDateTime> TransmissionLog::dateOfLog(const QString &fileName)
{
    static const QRegularExpression LogName(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{2})\\.log$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = LogName.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const int month = match.captured(1).toInt();
    const int day = match.captured(2).toInt();
    int year = match.captured(3).toInt();
    if (year < 90)
        year += 100;
    // Month 00 or 13 and up, day 00 or past the month's end run over into the neighbours.
    const QDate date = QDate(1900 + year, 1, 1).addMonths(month - 1).addDays(day - 1);
    return QDateTime(date, QTime(0, 0));
}

void TransmissionLog::purgeOldLogs()
{
    const int days = TallyhubOptions::daysToTrackForCleanUp(m_settings);
    if (days <= 0)
        return;
    const QDateTime cutoff = m_clock.now().addSecs(-qint64(days) * 86400);
    QDir folder(m_folder);
    for (const QString &name : folder.entryList({QStringLiteral("*.log")}, QDir::Files | QDir::Hidden)) {
        const std::optional<QDateTime> dated = dateOfLog(name);
        if (dated && cutoff >= *dated)
            folder.remove(name);
    }
}

} // namespace tallyhub
