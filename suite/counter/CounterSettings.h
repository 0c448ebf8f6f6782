#pragma once

#include "suite/counter/TimeSlot.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace suite::counter {

inline constexpr int CounterCount = 5;
inline constexpr int TargetFileCount = 5;

enum class CounterDirection { Increment, Decrement };
enum class CounterUnit { Minutes, Hours, Days };

// "Minutes", "Hours" or "Days".
QString unitText(CounterUnit unit);

// The settings of one of a sign's five counters, as the editor shows them.
struct CounterSettings {
    bool on = false;
    CounterDirection direction = CounterDirection::Increment;
    CounterUnit unit = CounterUnit::Minutes;
    QString startTime = AlwaysText; // "Always", "Never" or a ten-minute time
    QString stopTime;               // a ten-minute time, or empty
    quint32 startValue = 0;
    quint32 changeValue = 1;
    quint32 targetValue = 0;
    std::array<bool, TargetFileCount> targetFiles{}; // One to Five
    bool onWeekends = false;
    bool autoReload = false;

    friend bool operator==(const CounterSettings &, const CounterSettings &) = default;
};

} // namespace suite::counter
