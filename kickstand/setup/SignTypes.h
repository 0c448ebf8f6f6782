#pragma once

#include "kickstand/setup/SeriesTable.h"
#include "kickstand/setup/SetupFailure.h"

#include <QStringList>

#include <variant>

namespace kickstand::setup {

// The sign types to choose from: the names of the simulator's displays ([Displays] of
// mimicor.ini, from D001 up to the first missing key), in that order; a failure when the file
// is missing or cannot be read.
std::variant<QStringList, SetupFailure> readSignTypes();

// The sign types the wizard can set up, in their order: those in which the series table finds
// a series that has menu items in Edseries.ini. Finish fails for any other, so it is not
// offered (a display the simulator added, or one an installer listed without its series).
QStringList typesThatFinish(const QStringList &types, const SeriesTable &table);

inline constexpr char ReadInSignTypesStep[] = "Read In Sign Types";

} // namespace kickstand::setup
