#include "diagnostics/read/CelsiusToFahrenheit.h"

#include "platform/RunTime.h"

namespace diagnostics {

qint16 CelsiusToFahrenheit(double celsius)
{
    return platform::toInteger(9.0 / 5.0 * celsius + 32.0);
}

} // namespace diagnostics
