#include "dockrail/bar/FolderStarter.h"

#include <QFileInfo>

namespace dockrail::bar {

platform::StartResult FolderStarter::start(const QString &path, const QStringList &arguments,
                                           platform::ShowState show)
{
    const QFileInfo file(path);
    if (!file.isAbsolute())
        return {false, QStringLiteral("The program %1 is not named by its full path.").arg(path)};
    return platform::ProgramLauncher(file.absolutePath()).start(file.fileName(), arguments, show);
}

} // namespace dockrail::bar
