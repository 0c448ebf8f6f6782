#pragma once

#include "kickstand/setup/SetupFailure.h"

#include <QStringList>

#include <variant>

namespace kickstand::setup {

// The sign types to choose from: the names of the simulator's displays ([Displays] of
// mimicor.ini, from D001 up to the first missing key), in that order; a failure when the file
// is missing or cannot be read.
std::variant<QStringList, SetupFailure> readSignTypes();

inline constexpr char ReadInSignTypesStep[] = "Read In Sign Types";

} // namespace kickstand::setup
