#include "platform/icons/ProgramIcon.h"

// The pictures are compiled into this library; a static library must ask for them by name.
static void loadProgramIconResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(program_icons);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace platform::icons {

QIcon programIcon(Program program)
{
    loadProgramIconResources();
    QIcon icon;
    for (int size : iconSizes())
        icon.addFile(QStringLiteral(":/platform/icons/") + iconFileName(program, size), QSize(size, size));
    return icon;
}

} // namespace platform::icons
