#pragma once

#include <QtGlobal>

namespace diagnostics {

// 9 / 5 * celsius + 32 in double precision, rounded half to even into 16 bits (37 -> 99);
// raises error 6 when it does not fit.
qint16 CelsiusToFahrenheit(double celsius);

} // namespace diagnostics
