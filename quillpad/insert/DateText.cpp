#include "quillpad/insert/DateText.h"

#include <array>

namespace quillpad::insert::DateText {

namespace {

constexpr std::array<const char *, FormatCount> Names{"MM/DD/YY", "DD/MM/YY", "MM-DD-YY", "DD-MM-YY", "MM.DD.YY",
                                                      "DD.MM.YY", "MM DD YY", "DD MM YY", "MMMM DD, YYYY",
                                                      "Day of Week"};
constexpr std::array<const char *, 12> MonthNames{"JAN. ", "FEB. ", "MAR. ", "APR. ", "MAY. ", "JUN. ",
                                                  "JUL. ", "AUG. ", "SEP. ", "OCT. ", "NOV. ", "DEC. "};
constexpr std::array<const char *, 7> DayNames{"SUN.", "MON.", "TUE.", "WED.", "THU.", "FRI.", "SAT."};
constexpr std::array<char, 4> Separators{'/', '-', '.', ' '};

constexpr int MonthNameFormat = 8;
constexpr int DayOfWeekFormat = 9;

} // namespace

QString formatName(int format)
{
    return format >= 0 && format < FormatCount ? QString::fromLatin1(Names[std::size_t(format)]) : QString();
}

QString sample(QDate date, int format)
{
    if (!date.isValid() || format < 0 || format >= FormatCount)
        return {};
    if (format == MonthNameFormat)
        return QStringLiteral("%1%2, %3").arg(QLatin1String(MonthNames[std::size_t(date.month() - 1)])).arg(date.day()).arg(date.year());
    if (format == DayOfWeekFormat)
        return QString::fromLatin1(DayNames[std::size_t(date.dayOfWeek() % 7)]);
    const QChar separator = QLatin1Char(Separators[std::size_t(format / 2)]);
    const bool dayFirst = format % 2 == 1;
    const int first = dayFirst ? date.day() : date.month();
    const int second = dayFirst ? date.month() : date.day();
    const QString year = QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    return QString::number(first) + separator + QString::number(second) + separator + year;
}

} // namespace quillpad::insert::DateText
