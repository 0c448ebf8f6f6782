#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace diagnostics {

// The temperature typed into txtTemp as the sign takes it: "+" or "-" and three digits. A
// missing sign is "+" and missing digits are leading zeros ("75", "+75" and "075" give
// "+075"; "-5" gives "-005"). Nothing for any other text: a sign alone, a sign anywhere but
// first, four digits without a sign, anything longer, or a character other than 0 to 9
// after the sign.
std::optional<QByteArray> NormalizeTemperature(const QString &typed);

} // namespace diagnostics
