#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QFileInfo>

namespace diagnostics {

using platform::Prompter;
using platform::RunTimeError;

QString FormTodaysDate(const QDate &date)
{
    return date.toString(QStringLiteral("MM-dd-yy"));
}

void StartDailyLog(DiagnosticsContext &context)
{
    Globals &g = context.globals;
    g.gTodaysDate = FormTodaysDate(context.clock.now().date());
    g.gLogFilePath =
        platform::Folders::installFile(QStringLiteral("DiagnosticsLog_") + g.gTodaysDate + QStringLiteral(".txt"));
}

QByteArray LogEntry(const QString &todaysDate, const QTime &time, const QByteArray &text)
{
    return todaysDate.toLatin1() + ' ' + time.toString(QStringLiteral("HH:mm:ss")).toLatin1() + "\r\n" + text + "\r\n";
}

namespace {

// A file or folder marked read-only stays read-only for the log, even for an administrator
// whom the system would let write it.
bool isMarkedReadOnly(const QFileInfo &info)
{
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

void appendEntry(const QString &path, const QByteArray &entry)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        platform::raise(RunTimeError::PathNotFound);
    // A folder marked read-only refuses the log too, though appending would not write to it:
    // the offer to disable logging names the folder.
    if ((info.exists() && isMarkedReadOnly(info)) || isMarkedReadOnly(folder))
        platform::raise(RunTimeError::PathFileAccess);
    platform::RegularFile::append(path, entry);
}

void reportLogFailure(DiagnosticsContext &context, const RunTimeError &error, const QString &place)
{
    const QString number = QString::number(error.number());
    Prompter &prompter = context.prompter;
    if (error.number() == RunTimeError::PathFileAccess) {
        const QString text = number + QStringLiteral("\r\n") + error.description() + QStringLiteral("\r\n\r\n")
            + QStringLiteral("Your directory and/or log file may be marked as Read-Only.  Would you like to disable "
                             "logging?  If so, click Yes.  If not, click No and check the read-only property of your "
                             "log file and/or directory containing Diagnostics.")
            + QStringLiteral("\r\n\r\nGenerated in: ") + place + QStringLiteral(" function");
        if (prompter.message(text, Prompter::Buttons::YesNo, Prompter::Icon::None, QStringLiteral("Diagnostics"))
            == Prompter::Answer::Yes) {
            context.globals.gDisableLogging = true;
            if (context.tickDisableLog)
                context.tickDisableLog();
        }
        return;
    }
    const QString text = error.description() + QStringLiteral("\r\n") + number
        + QStringLiteral("\r\n\r\nGenerated in: ") + place + QStringLiteral(" function");
    prompter.message(text, Prompter::Buttons::Ok, Prompter::Icon::Information, QStringLiteral("Diagnostics"));
}

} // namespace

void AppendToLog(DiagnosticsContext &context, const QByteArray &text, const QString &place)
{
    if (text.isEmpty())
        return;
    const Globals &g = context.globals;
    try {
        appendEntry(g.gLogFilePath, LogEntry(g.gTodaysDate, context.clock.now().time(), text));
    } catch (const RunTimeError &error) {
        reportLogFailure(context, error, place);
    }
}

void WriteToFile(DiagnosticsContext &context, const ResultsBox &box)
{
    AppendToLog(context, box.text());
}

} // namespace diagnostics
