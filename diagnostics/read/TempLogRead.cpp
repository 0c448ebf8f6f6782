#include "diagnostics/read/TempLogRead.h"

#include "diagnostics/read/CelsiusToFahrenheit.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/TemperatureReads.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <QDateTime>
#include <QLocale>

namespace diagnostics {

namespace {

enum class Section { Daily, SixMonth, Error };

struct SectionText {
    const char *title;
    const char *empty;
};

SectionText textOf(Section section)
{
    switch (section) {
    case Section::Daily:
        return {"Daily Log", "There are no daily logs to display"};
    case Section::SixMonth:
        return {"6 Month Log", "There are no 6 month log entries to display"};
    case Section::Error:
        break;
    }
    return {"Error Log", "There are no error log entries to display"};
}

// Fields lie at fixed offsets from the start of their line, whatever its length: a short line
// lends its fields the CR LF and the start of the next one; past the end of the body they are empty.
struct LineFields {
    const QByteArray &body;
    qsizetype start;
    QByteArray operator()(qsizetype offset, qsizetype width) const { return body.mid(start + offset, width); }
};

QByteArray temperatures(const LineFields &field, qsizetype offset)
{
    return "Internal Min = " + TempLogInternal(field(offset, 5)) + "    Internal Max = "
        + TempLogInternal(field(offset + 6, 5)) + "    External Min = " + TempLogExternal(field(offset + 12, 5))
        + "    External Max = " + TempLogExternal(field(offset + 18, 5));
}

QByteArray entryLine(Section section, const LineFields &field)
{
    switch (section) {
    case Section::Daily:
        return temperatures(field, 0) + "\r\n";
    case Section::SixMonth:
        return "Date: " + field(0, 5) + "    " + temperatures(field, 6) + "\r\n";
    case Section::Error:
        break;
    }
    return "Date: " + field(0, 5) + "    Time: " + field(6, 5) + "    Error: " + field(12, 1) + "    "
        + temperatures(field, 14) + "\r\n";
}

void writeSection(Section section, const QByteArray &body, const QByteArray &address,
                  const std::function<void(const QByteArray &)> &append)
{
    const SectionText text = textOf(section);
    append("\r\n" + ResultLines::responseFrom(address) + text.title + "\r\n");
    qsizetype lineEnd = body.indexOf("\r\n");
    if (lineEnd < 0) {
        append(QByteArray(text.empty) + "\r\n");
        return;
    }
    qsizetype lineStart = 0;
    while (lineEnd >= 0) {
        append(entryLine(section, {body, lineStart}));
        lineStart = lineEnd + 2;
        lineEnd = body.indexOf("\r\n", lineStart);
    }
}

// `length` characters from `start`; error 5 for a negative length (one of -1 must not be
// taken for "the rest of the reply").
QByteArray body(const QByteArray &reply, qsizetype start, qsizetype length)
{
    if (length < 0)
        platform::raise(platform::RunTimeError::InvalidArgument);
    return reply.mid(start, length);
}

QString timeOfDayFormat(const QLocale &locale)
{
    // The long time format without its time zone ("t" outside quotes, and the brackets some
    // locales put around it).
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    return kept.replace(QStringLiteral("()"), QString()).simplified();
}

} // namespace

QByteArray TempLogStamp(const QDateTime &now, const QLocale &locale)
{
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + u' '
        + locale.toString(now.time(), timeOfDayFormat(locale));
    // The results are Windows-1252; a locale's texts need not be.
    return platform::Cp1252::fromUnicode(stamp) + "\r\n";
}

std::optional<TempLogSections> TempLogSectionsOf(const QByteArray &reply)
{
    // Where each body starts, counted from the first character of its heading.
    constexpr qsizetype DailyBody = 24;
    constexpr qsizetype SixMonthBody = 32;
    constexpr qsizetype ErrorBody = 39;

    const qsizetype daily = reply.indexOf("DAILY LOG:");
    const qsizetype sixMonth = reply.indexOf("6 MONTH LOG:");
    const qsizetype error = reply.indexOf("ERROR LOG:");
    if (daily < 0 || sixMonth < 0 || error < 0)
        return std::nullopt;
    return TempLogSections{
        .daily = body(reply, daily + DailyBody, sixMonth - daily - DailyBody),
        .sixMonth = body(reply, sixMonth + SixMonthBody, error - sixMonth - SixMonthBody),
        .error = reply.mid(error + ErrorBody), // empty when it would start past the end
    };
}

QByteArray TempLogInternal(const QByteArray &field)
{
    if (field == "-127C")
        return "NA";
    const qint16 fahrenheit = CelsiusToFahrenheit(platform::ValIgnoringBlanks(field.left(4)));
    return (fahrenheit > 0 ? "+" : "-") + FahrenheitMagnitude(fahrenheit) + "F";
}

QByteArray TempLogExternal(const QByteArray &field)
{
    return field == "-127F" ? QByteArray("NA") : field;
}

void WriteTempLog(const TempLogSections &sections, const QByteArray &address,
                  const std::function<void(const QByteArray &)> &append)
{
    writeSection(Section::Daily, sections.daily, address, append);
    writeSection(Section::SixMonth, sections.sixMonth, address, append);
    writeSection(Section::Error, sections.error, address, append);
}

const ReadRow &TempLogRow()
{
    static const ReadRow row{
        .heading = "Read Temperature Log",
        .command = "FL",
        // "EL" and an EOT, no length; a reply without "EL" is unrecognizable like one without EOT.
        .reply = {.prefix = "EL",
                  .acceptance = ReplyAcceptance::AtLeast,
                  .lengths = {1},
                  .missingPrefixIsUnrecognizable = true},
        .routineName = QStringLiteral("TempLog"),
        .commandName = "Temperature Log",
        .serialTimeoutMs = kTempLogSerialTimeoutMs,
        .afterReceive =
            [](ReadReportCycle &cycle) {
                cycle.results().append(TempLogStamp(cycle.context().clock.now(), QLocale()));
            },
        .addressStep =
            [](ReadReportCycle &cycle, const QByteArray &address) {
                const std::optional<QByteArray> reply = cycle.acceptedReply(address);
                if (!reply)
                    return;
                const std::optional<TempLogSections> sections = TempLogSectionsOf(*reply);
                if (!sections) {
                    cycle.results().append(ResultLines::unrecognizable(address, *reply));
                    return;
                }
                WriteTempLog(*sections, address, [&cycle](const QByteArray &text) { cycle.results().append(text); });
            },
    };
    return row;
}

} // namespace diagnostics
