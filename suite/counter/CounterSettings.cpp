#include "suite/counter/CounterSettings.h"

namespace suite::counter {

QString unitText(CounterUnit unit)
{
    switch (unit) {
    case CounterUnit::Minutes: return QStringLiteral("Minutes");
    case CounterUnit::Hours: return QStringLiteral("Hours");
    case CounterUnit::Days: return QStringLiteral("Days");
    }
    return QStringLiteral("Minutes");
}

} // namespace suite::counter
