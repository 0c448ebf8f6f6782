#include "diagnostics/configure/ConfigureControls.h"

namespace diagnostics {

QString ControlName(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index < 0 ? base : base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace diagnostics
