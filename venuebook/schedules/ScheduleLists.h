#pragma once

#include <QString>
#include <QStringList>

// The four lists of the scheduling dialog, whose indexes a message record keeps.
namespace venuebook::schedules::ScheduleLists {

// Start day indexes.
inline constexpr int Always = 0;
inline constexpr int Sunday = 1;
inline constexpr int Saturday = 7;
inline constexpr int Weekdays = 8;
inline constexpr int Everyday = 10;
inline constexpr int Immediate = 11;
inline constexpr int Date = 12;

// Start time indexes: the ten-minute slots of a day, then two more.
inline constexpr int SlotCount = 144;
inline constexpr int AllDay = 144;
inline constexpr int Never = 145;

// "Always", the seven days, "Weekdays", "Weekends", "Everyday", "Immediate", "Date".
const QStringList &startDays();
// The 144 slots "12:00 AM" .. "11:50 PM", then "All Day" and "Never".
const QStringList &startTimes();
// "Sunday" .. "Saturday".
const QStringList &stopDays();
// The stop times as clock times: the 144 slots of the start times.
const QStringList &clockTimes();
// The stop times as durations: 10, 20, ... 1440 minutes as "00:10" .. "24:00".
const QStringList &durations();

} // namespace venuebook::schedules::ScheduleLists
