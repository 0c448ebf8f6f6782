#pragma once

#include "platform/ProgramLauncher.h"

namespace dockrail::bar {

// Starts a program given by its full path: the program of that name in that folder, and
// nothing found along the search path.
class FolderStarter final : public platform::ProgramStarter {
public:
    platform::StartResult start(const QString &path, const QStringList &arguments, platform::ShowState show) override;
};

} // namespace dockrail::bar
