#pragma once

#include <QDateTime>
#include <QStringList>

namespace suite::sitestore {
struct MsgListItem;
}

namespace venuebook::schedules {

// One list of the scheduling dialog: the index of its selected entry (-1 for none) and
// whether the user can use it.
struct ListState {
    int selected = -1;
    bool enabled = true;

    friend bool operator==(const ListState &, const ListState &) = default;
};

// What the stop time list holds: clock times, or durations for a message that starts
// "Immediate".
enum class StopTimeForm { Clock, Duration };

// Everything the scheduling dialog shows. The dialog's window only mirrors it: the rules
// below decide which lists are selected, cleared or greyed as the user chooses.
struct ScheduleState {
    bool datesAllowed = false;
    ListState startDay;
    ListState startTime;
    ListState stopDay;
    ListState stopTime;
    StopTimeForm stopForm = StopTimeForm::Clock;
    bool pickersEnabled = false; // the four date and time pickers
    QDateTime start;             // the start pickers' date and time
    QDateTime stop;

    // The start days offered: all 13, or without the last ("Date") when dates are not allowed.
    const QStringList &startDayEntries() const;
    // The clock times or the durations, as the form says.
    const QStringList &stopTimeEntries() const;

    friend bool operator==(const ScheduleState &, const ScheduleState &) = default;
};

// The dialog as it opens for `item`. The pickers start at `now` unless the item is dated.
// A start day the list does not offer (a dated message where dates are not allowed, or a
// number no list has) opens as "Always"; any other index outside its list selects nothing.
ScheduleState openSchedule(const suite::sitestore::MsgListItem &item, bool datesAllowed, const QDateTime &now);

// The user selects entry `index` of the start day or start time list; the other lists follow.
void chooseStartDay(ScheduleState &state, int index);
void chooseStartTime(ScheduleState &state, int index);

} // namespace venuebook::schedules
