#pragma once

#include "kickstand/setup/SetupFailure.h"

#include <QStringList>

#include <optional>

namespace kickstand::setup {

// Replaces the file with the lines, each ended by CR LF, in Windows-1252, under the lock the
// profile writers take; what failed, nothing when it was written.
std::optional<SetupFailure> replaceWithLines(const QString &path, const QStringList &lines);

} // namespace kickstand::setup
