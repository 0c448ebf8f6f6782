// The schedule of a message record from the site database, which anyone can edit: its dates
// and its list numbers, opened in the scheduling dialog and taken with OK. Every list keeps
// a selection inside its entries, and what OK gives back is inside the lists too.
#include "fuzz/FuzzInput.h"

#include "venuebook/schedules/RunDates.h"
#include "venuebook/schedules/ScheduleChoice.h"
#include "venuebook/schedules/ScheduleLists.h"
#include "venuebook/schedules/ScheduleState.h"

#include "suite/sitestore/MsgListItem.h"

using fuzz::check;
using namespace venuebook::schedules;

namespace {

qint32 number(fuzz::FuzzInput &input)
{
    return qint32(quint32(input.word()) | quint32(input.word()) << 16);
}

bool inside(const ListState &list, qsizetype size)
{
    return list.selected >= -1 && list.selected < size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    suite::sitestore::MsgListItem item;
    item.startDay = number(input);
    item.startTime = number(input);
    item.stopDay = number(input);
    item.stopTime = number(input);
    const bool datesAllowed = input.byte() & 1;
    item.runDates = input.rest();

    const RunDates::Moments moments = RunDates::parse(item.runDates);
    if (moments.start && moments.stop)
        check(RunDates::format(*moments.start, *moments.stop) == item.runDates.first(24));

    const ScheduleState state = openSchedule(item, datesAllowed, QDateTime(QDate(2026, 5, 1), QTime(9, 30)));
    check(inside(state.startDay, state.startDayEntries().size()) && state.startDay.selected >= 0);
    check(inside(state.startTime, ScheduleLists::startTimes().size()));
    check(inside(state.stopDay, ScheduleLists::stopDays().size()));
    check(inside(state.stopTime, state.stopTimeEntries().size()));

    const ScheduleOutcome outcome = finishSchedule(state);
    check(outcome.choice.has_value() == outcome.refusal.isEmpty());
    if (outcome.choice) {
        check(outcome.choice->startDay >= 0 && outcome.choice->startDay < state.startDayEntries().size());
        check(outcome.choice->runDates.isEmpty() || outcome.choice->runDates.size() == 24);
    }
    return 0;
}
