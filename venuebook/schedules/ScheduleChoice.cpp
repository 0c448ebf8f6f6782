#include "venuebook/schedules/ScheduleChoice.h"

#include "venuebook/schedules/RunDates.h"
#include "venuebook/schedules/ScheduleLists.h"
#include "venuebook/schedules/ScheduleState.h"

#include "suite/sitestore/MsgListItem.h"

namespace venuebook::schedules {

namespace Lists = ScheduleLists;

namespace {

bool lacksSelection(const ListState &list)
{
    return list.enabled && list.selected < 0;
}

qint32 indexOf(const ListState &list)
{
    return list.selected >= 0 ? list.selected : 0;
}

QByteArray textOf(const QStringList &entries, const ListState &list)
{
    return list.selected >= 0 ? entries.value(list.selected).toLatin1() : QByteArray();
}

// The pickers' date with their hour and minute; the seconds the clock had are dropped.
// Kept apart from the local time zone, so that a change to summer time cannot reorder two
// moments the user picked.
QDateTime pickedMoment(const QDateTime &pickers)
{
    const QTime time = pickers.time();
    return QDateTime(pickers.date(), QTime(time.hour(), time.minute()), Qt::UTC);
}

} // namespace

void ScheduleChoice::applyTo(suite::sitestore::MsgListItem &item) const
{
    item.startDayText = startDayText;
    item.startTimeText = startTimeText;
    item.stopTimeText = stopTimeText;
    item.stopDayText = startDay >= Lists::Weekdays && startDay <= Lists::Everyday ? startDayText : stopDayText;
    item.startDay = startDay;
    item.startTime = startTime;
    item.stopDay = stopDay;
    item.stopTime = stopTime;
    item.runDates = runDates;
    item.imageIndex = 0;
}

ScheduleOutcome finishSchedule(const ScheduleState &state)
{
    if (lacksSelection(state.startTime) || lacksSelection(state.stopDay) || lacksSelection(state.stopTime))
        return {std::nullopt, ScheduleTexts::Incomplete};

    ScheduleChoice choice;
    choice.startDay = indexOf(state.startDay);
    choice.startTime = indexOf(state.startTime);
    choice.stopDay = indexOf(state.stopDay);
    choice.stopTime = indexOf(state.stopTime);
    if (choice.startDay != Lists::Date) {
        choice.startDayText = textOf(state.startDayEntries(), state.startDay);
        choice.startTimeText = textOf(Lists::startTimes(), state.startTime);
        choice.stopDayText = textOf(Lists::stopDays(), state.stopDay);
        choice.stopTimeText = textOf(state.stopTimeEntries(), state.stopTime);
        return {choice, QString()};
    }

    const QDateTime start = pickedMoment(state.start);
    const QDateTime stop = pickedMoment(state.stop);
    if (start >= stop)
        return {std::nullopt, ScheduleTexts::StopNotLater};
    choice.startDayText = RunDates::dayText(start.date());
    choice.startTimeText = RunDates::timeText(start.time());
    choice.stopDayText = RunDates::dayText(stop.date());
    choice.stopTimeText = RunDates::timeText(stop.time());
    choice.runDates = RunDates::format(start, stop);
    return {choice, QString()};
}

} // namespace venuebook::schedules
