#include "protocol/ClockRecords.h"

#include "protocol/SpecialFunctionLabel.h"

namespace protocol {

namespace {

QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

} // namespace

QByteArray TimeFormatRecord(TimeFormat format)
{
    return QByteArray(SpecialFunctionLabel::TimeFormat) + (format == TimeFormat::TwentyFourHour ? 'M' : 'S');
}

QByteArray TimeOfDayRecord(QTime time)
{
    Q_ASSERT(time.isValid());
    return SpecialFunctionLabel::TimeOfDay + twoDigits(time.hour()) + twoDigits(time.minute());
}

QByteArray DayOfWeekRecord(QDate date)
{
    Q_ASSERT(date.isValid());
    // Qt counts from Monday (1) to Sunday (7); the sign from Sunday.
    return SpecialFunctionLabel::DayOfWeek + QByteArray::number(date.dayOfWeek() % 7 + 1);
}

QByteArray DateRecord(QDate date)
{
    Q_ASSERT(date.isValid() && date.year() > 0);
    return SpecialFunctionLabel::Date + twoDigits(date.month()) + twoDigits(date.day())
        + twoDigits(date.year() % 100);
}

} // namespace protocol
