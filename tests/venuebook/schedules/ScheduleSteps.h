#pragma once

#include "venuebook/schedules/ScheduleChoice.h"
#include "venuebook/schedules/ScheduleLists.h"
#include "venuebook/schedules/ScheduleState.h"

#include "suite/sitestore/MsgListItem.h"

#include <QDateTime>
#include <QStringList>

// What a user does in the scheduling dialog and what it then shows, written as the user
// reads it.
namespace schedule_steps {

using suite::sitestore::MsgListItem;
using venuebook::schedules::ListState;
using venuebook::schedules::ScheduleState;
namespace Lists = venuebook::schedules::ScheduleLists;

// What the clock says while the dialog opens.
inline const QDateTime Now(QDate(2026, 5, 1), QTime(9, 30, 15));

inline MsgListItem item(int startDay, int startTime, int stopDay, int stopTime,
                                          const QByteArray &runDates = {})
{
    MsgListItem made;
    made.fileName = "lobby.msw";
    made.folder = "/signs/";
    made.startDay = startDay;
    made.startTime = startTime;
    made.stopDay = stopDay;
    made.stopTime = stopTime;
    made.runDates = runDates;
    return made;
}

// A message whose schedule the dialog wrote: the start day, start time, stop day and stop
// time texts, their four numbers and the dates.
inline MsgListItem scheduled(const QByteArray &startDay, const QByteArray &startTime, const QByteArray &stopDay,
                             const QByteArray &stopTime, QList<int> numbers, const QByteArray &runDates = {})
{
    MsgListItem made = item(numbers[0], numbers[1], numbers[2], numbers[3], runDates);
    made.startDayText = startDay;
    made.startTimeText = startTime;
    made.stopDayText = stopDay;
    made.stopTimeText = stopTime;
    made.fileTime = "05/01/26 09:12AM";
    made.sortKey = 3;
    return made;
}

// The message rescheduled: as if it had been sent before, so that the picture goes back.
inline MsgListItem rescheduled(MsgListItem message, const venuebook::schedules::ScheduleChoice &choice)
{
    message.imageIndex = 1;
    choice.applyTo(message);
    return message;
}

// "day Immediate" or "time 08:00 AM": the user selects that entry.
inline void apply(ScheduleState &state, const QString &step)
{
    const QString entry = step.section(QLatin1Char(' '), 1);
    if (step.startsWith(QLatin1String("day ")))
        venuebook::schedules::chooseStartDay(state, int(state.startDayEntries().indexOf(entry)));
    else
        venuebook::schedules::chooseStartTime(state, int(Lists::startTimes().indexOf(entry)));
}

// The dialog opened for `message`, after the user's steps.
inline ScheduleState after(const MsgListItem &message, const QStringList &steps, bool datesAllowed = true)
{
    ScheduleState state = venuebook::schedules::openSchedule(message, datesAllowed, Now);
    for (const QString &step : steps)
        apply(state, step);
    return state;
}

// The entry a list shows; "-" when it is cleared and greyed, "?" when it waits for a choice.
inline QString shown(const QStringList &entries, const ListState &list)
{
    if (list.selected < 0)
        return list.enabled ? QStringLiteral("?") : QStringLiteral("-");
    const QString entry = entries.value(list.selected, QStringLiteral("#%1").arg(list.selected));
    return list.enabled ? entry : QLatin1Char('[') + entry + QLatin1Char(']');
}

// The four lists, start day first.
inline QString shown(const ScheduleState &state)
{
    return QStringList{shown(state.startDayEntries(), state.startDay), shown(Lists::startTimes(), state.startTime),
                       shown(Lists::stopDays(), state.stopDay), shown(state.stopTimeEntries(), state.stopTime)}
        .join(QLatin1String(" | "));
}

} // namespace schedule_steps
