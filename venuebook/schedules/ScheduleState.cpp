#include "venuebook/schedules/ScheduleState.h"

#include "venuebook/schedules/RunDates.h"
#include "venuebook/schedules/ScheduleLists.h"

#include "suite/sitestore/MsgListItem.h"

namespace venuebook::schedules {

namespace Lists = ScheduleLists;

namespace {

bool isWeekday(int startDay)
{
    return startDay >= Lists::Sunday && startDay <= Lists::Saturday;
}

QString selectedText(const QStringList &entries, const ListState &list)
{
    return list.selected >= 0 ? entries.value(list.selected) : QString();
}

void clearAndDisable(ListState &list)
{
    list.selected = -1;
    list.enabled = false;
}

// Enables the list; one without a selection takes the entry that reads exactly `text`.
void enableWithDefault(ListState &list, const QStringList &entries, const QString &text)
{
    list.enabled = true;
    if (list.selected < 0)
        list.selected = entries.indexOf(text);
}

void enableStopDay(ScheduleState &state)
{
    enableWithDefault(state.stopDay, Lists::stopDays(), selectedText(state.startDayEntries(), state.startDay));
}

void enableStopTime(ScheduleState &state)
{
    enableWithDefault(state.stopTime, state.stopTimeEntries(), selectedText(Lists::startTimes(), state.startTime));
}

// Refilling the stop time list in the other form loses its selection.
void setStopForm(ScheduleState &state, StopTimeForm form)
{
    if (state.stopForm == form)
        return;
    state.stopForm = form;
    state.stopTime.selected = -1;
}

int indexIn(const QStringList &entries, qint32 index)
{
    return index >= 0 && index < entries.size() ? int(index) : -1;
}

void applyStartTimeRule(ScheduleState &state)
{
    const int startTime = state.startTime.selected;
    const bool slotChosen = startTime >= 0 && startTime < Lists::SlotCount;
    if (!slotChosen) {
        if (state.startDay.selected != Lists::Immediate) {
            clearAndDisable(state.stopDay);
            clearAndDisable(state.stopTime);
        }
        return;
    }
    if (isWeekday(state.startDay.selected))
        enableStopDay(state);
    enableStopTime(state);
}

void applyStartDayRule(ScheduleState &state)
{
    const int startDay = state.startDay.selected;
    if (startDay == Lists::Always) {
        state.pickersEnabled = false;
        clearAndDisable(state.startTime);
        clearAndDisable(state.stopDay);
        clearAndDisable(state.stopTime);
    } else if (isWeekday(startDay)) {
        state.pickersEnabled = false;
        state.startTime.enabled = true;
        enableStopDay(state);
        enableStopTime(state);
        setStopForm(state, StopTimeForm::Clock);
    } else if (startDay >= Lists::Weekdays && startDay <= Lists::Everyday) {
        state.pickersEnabled = false;
        state.startTime.enabled = true;
        clearAndDisable(state.stopDay);
        enableStopTime(state);
        setStopForm(state, StopTimeForm::Clock);
    } else if (startDay == Lists::Immediate) {
        state.pickersEnabled = false;
        clearAndDisable(state.startTime);
        clearAndDisable(state.stopDay);
        enableStopTime(state);
        setStopForm(state, StopTimeForm::Duration);
    } else if (startDay == Lists::Date) {
        state.pickersEnabled = true;
        clearAndDisable(state.startTime);
        clearAndDisable(state.stopDay);
        clearAndDisable(state.stopTime);
    }
    applyStartTimeRule(state);
}

} // namespace

const QStringList &ScheduleState::startDayEntries() const
{
    static const QStringList withoutDate = Lists::startDays().first(Lists::Date);
    return datesAllowed ? Lists::startDays() : withoutDate;
}

const QStringList &ScheduleState::stopTimeEntries() const
{
    return stopForm == StopTimeForm::Clock ? Lists::clockTimes() : Lists::durations();
}

ScheduleState openSchedule(const suite::sitestore::MsgListItem &item, bool datesAllowed, const QDateTime &now)
{
    ScheduleState state;
    state.datesAllowed = datesAllowed;
    state.start = now;
    state.stop = now;
    state.stopForm = item.startDay == Lists::Immediate ? StopTimeForm::Duration : StopTimeForm::Clock;

    state.startDay.selected = indexIn(state.startDayEntries(), item.startDay);
    if (state.startDay.selected < 0) {
        state.startDay.selected = Lists::Always;
    } else {
        state.startTime.selected = indexIn(Lists::startTimes(), item.startTime);
        state.stopDay.selected = indexIn(Lists::stopDays(), item.stopDay);
        state.stopTime.selected = indexIn(state.stopTimeEntries(), item.stopTime);
    }

    if (item.startDay == Lists::Date && !item.runDates.isEmpty()) {
        const RunDates::Moments moments = RunDates::parse(item.runDates);
        state.start = moments.start.value_or(state.start);
        state.stop = moments.stop.value_or(state.stop);
    }
    applyStartDayRule(state);
    return state;
}

void chooseStartDay(ScheduleState &state, int index)
{
    state.startDay.selected = index;
    applyStartDayRule(state);
}

void chooseStartTime(ScheduleState &state, int index)
{
    state.startTime.selected = index;
    applyStartTimeRule(state);
}

} // namespace venuebook::schedules
