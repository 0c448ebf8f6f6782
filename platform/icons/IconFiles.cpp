#include "platform/icons/ProgramIcon.h"

namespace platform::icons {

QString iconName(Program program)
{
    switch (program) {
    case Program::Diagnostics: return QStringLiteral("diagnostics");
    case Program::Quillpad: return QStringLiteral("quillpad");
    case Program::Venuebook: return QStringLiteral("venuebook");
    case Program::Tallyhub: return QStringLiteral("tallyhub");
    case Program::Mimicor: return QStringLiteral("mimicor");
    case Program::Kickstand: return QStringLiteral("kickstand");
    case Program::Dockrail: return QStringLiteral("dockrail");
    }
    return {};
}

QString iconFileName(Program program, int size)
{
    return QStringLiteral("%1-%2.png").arg(iconName(program)).arg(size);
}

QString builtInPictureName(Program program, int size)
{
    return QStringLiteral("%1-%2.rgba").arg(iconName(program)).arg(size);
}

} // namespace platform::icons
