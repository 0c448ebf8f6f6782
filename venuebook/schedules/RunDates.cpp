#include "venuebook/schedules/RunDates.h"

namespace venuebook::schedules::RunDates {

namespace {

constexpr qsizetype MomentLength = 12;

QByteArray digits(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

QByteArray momentDigits(const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return digits(date.day(), 2) + digits(date.month(), 2) + digits(date.year(), 4) + digits(time.hour(), 2)
           + digits(time.minute(), 2);
}

std::optional<int> number(QByteArrayView text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<QDateTime> moment(QByteArrayView text)
{
    if (text.size() < MomentLength)
        return std::nullopt;
    const auto day = number(text.sliced(0, 2));
    const auto month = number(text.sliced(2, 2));
    const auto year = number(text.sliced(4, 4));
    const auto hour = number(text.sliced(8, 2));
    const auto minute = number(text.sliced(10, 2));
    if (!day || !month || !year || !hour || !minute)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace

QByteArray format(const QDateTime &start, const QDateTime &stop)
{
    return momentDigits(start) + momentDigits(stop);
}

Moments parse(const QByteArray &runDates)
{
    const QByteArrayView text(runDates);
    return {moment(text), text.size() > MomentLength ? moment(text.sliced(MomentLength)) : std::nullopt};
}

QByteArray dayText(const QDate &date)
{
    return QByteArray::number(date.month()) + '/' + QByteArray::number(date.day()) + '/'
           + QByteArray::number(date.year());
}

QByteArray timeText(const QTime &time)
{
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return digits(hour, 2) + ':' + digits(time.minute(), 2) + (time.hour() < 12 ? " AM" : " PM");
}

} // namespace venuebook::schedules::RunDates
