#include "mimicor/screen/FieldText.h"

#include "platform/Clock.h"

#include <QDateTime>
#include <QString>

namespace mimicor::screen {

namespace {
template <typename... Args>
QByteArray printed(const char *format, Args... args)
{
    return QString::asprintf(format, args...).toLatin1();
}

constexpr char TimeField = 0;
constexpr char CelsiusField = 0x1C;
constexpr char FahrenheitField = 0x1D;
constexpr char Degree = char(0xA9);

const char *const DayNames[7] = {"SUN.", "MON.", "TUE.", "WED.", "THU.", "FRI.", "SAT."};
const char *const MonthNames[12] = {"JAN.~", "FEB.~", "MAR.~", "APR.~", "MAY.~", "JUN.~",
                                    "JUL.~", "AUG.~", "SEP.~", "OCT.~", "NOV.~", "DEC.~"};

QByteArray timeText(const QTime &time, const FieldContext &context)
{
    if (context.clock24)
        return printed("%d:%02d", time.hour(), time.minute());
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    const bool largeFont = context.font >= 9 && context.font <= 12;
    if (context.columns <= 32 || (context.columns <= 64 && largeFont))
        return printed("%d:%02d", hour, time.minute());
    return printed("%d:%02d %s", hour, time.minute(), time.hour() < 12 ? "AM" : "PM");
}

QByteArray dateText(char code, const QDate &date)
{
    const int month = date.month();
    const int day = date.day();
    const int year = date.year() % 100;
    switch (code) {
    case '0': return printed("%d/%d/%02d", month, day, year);
    case '1': return printed("%d/%d/%02d", day, month, year);
    case '2': return printed("%d-%d-%02d", month, day, year);
    case '3': return printed("%d-%d-%02d", day, month, year);
    case '4': return printed("%d.%d.%02d", month, day, year);
    case '5': return printed("%d.%d.%02d", day, month, year);
    case '6': return printed("%d %d %02d", month, day, year);
    case '7': return printed("%d %d %02d", day, month, year);
    case '8': return printed("%s%d,~%04d", MonthNames[month - 1], day, date.year());
    case '9': return DayNames[date.dayOfWeek() % 7];
    default: return {};
    }
}
} // namespace

QByteArray FieldText(char code, const platform::Clock &clock, const FieldContext &context)
{
    const QDateTime now = clock.now();
    if (code == TimeField)
        return timeText(now.time(), context);
    if (code == CelsiusField)
        return QByteArray("100") + Degree + 'C';
    if (code == FahrenheitField)
        return QByteArray("212") + Degree + 'F';
    if (!now.date().isValid())
        return {};
    return dateText(code, now.date());
}

} // namespace mimicor::screen
