#pragma once

#include "suite/counter/CounterSettings.h"

#include <QByteArray>
#include <QByteArrayView>

// The 45-character record a sign keeps for each of its counters, also the form a counter
// file keeps them in.
namespace suite::counter::CounterRecord {

inline constexpr qsizetype Size = 45;

// The record of counter `number` (1 to 5). The current value is the start value, so a
// counter written anew starts over.
QByteArray encode(int number, const CounterSettings &settings);

// The settings a record holds; `record` has Size characters. The counter number, the current
// value and the synchronisation fields are not read.
CounterSettings decode(QByteArrayView record);

} // namespace suite::counter::CounterRecord
