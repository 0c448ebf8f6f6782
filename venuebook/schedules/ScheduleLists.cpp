#include "venuebook/schedules/ScheduleLists.h"

#include "venuebook/schedules/RunDates.h"

#include <QTime>

namespace venuebook::schedules::ScheduleLists {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QStringList makeClockTimes()
{
    QStringList times;
    for (int slot = 0; slot < SlotCount; ++slot)
        times.append(QString::fromLatin1(RunDates::timeText(QTime(slot / 6, slot % 6 * 10))));
    return times;
}

QStringList makeDurations()
{
    QStringList lengths;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int minutes = (slot + 1) * 10;
        lengths.append(twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60));
    }
    return lengths;
}

} // namespace

const QStringList &startDays()
{
    static const QStringList days{
        QStringLiteral("Always"),   QStringLiteral("Sunday"),   QStringLiteral("Monday"),
        QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
        QStringLiteral("Friday"),   QStringLiteral("Saturday"), QStringLiteral("Weekdays"),
        QStringLiteral("Weekends"), QStringLiteral("Everyday"), QStringLiteral("Immediate"),
        QStringLiteral("Date")};
    return days;
}

const QStringList &startTimes()
{
    static const QStringList times = makeClockTimes() << QStringLiteral("All Day") << QStringLiteral("Never");
    return times;
}

const QStringList &stopDays()
{
    static const QStringList days = startDays().mid(Sunday, 7);
    return days;
}

const QStringList &clockTimes()
{
    static const QStringList times = startTimes().first(SlotCount);
    return times;
}

const QStringList &durations()
{
    static const QStringList lengths = makeDurations();
    return lengths;
}

} // namespace venuebook::schedules::ScheduleLists
