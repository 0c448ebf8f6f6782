#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The daily results log, DiagnosticsLog_<MM-DD-YY>.txt in the install folder.
namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// Today's date as the log names it: two-digit month, day and year joined by dashes.
QString FormTodaysDate(const QDate &date);

// Forms gTodaysDate from the clock and gLogFilePath from it; done once at start-up, so a
// run past midnight keeps writing to the file of the day it started.
void StartDailyLog(DiagnosticsContext &context);

// One log entry: gTodaysDate, a blank, the time as hh:mm:ss, CR LF, the text, CR LF.
QByteArray LogEntry(const QString &todaysDate, const QTime &time, const QByteArray &text);

// Appends `text` to the daily log as one entry, in place: the log keeps its owner and
// permissions, a symbolic link or anything else that is not a regular file is not written
// through, and a failed write takes its part of the entry back. An empty text writes nothing.
// A failed write loses the entry, says so in a box ending "Generated in: " + `place` +
// " function", and never stops the caller; on a read-only log or folder (or a log that is
// not a regular file) the box offers to disable logging. Callers test gDisableLogging first.
void AppendToLog(DiagnosticsContext &context, const QByteArray &text,
                 const QString &place = QStringLiteral("WriteToFile"));

// Appends the text of a results box to the daily log.
void WriteToFile(DiagnosticsContext &context, const ResultsBox &box);

} // namespace diagnostics
