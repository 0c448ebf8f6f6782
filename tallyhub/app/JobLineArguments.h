#pragma once

#include <QByteArray>
#include <QStringList>

namespace tallyhub {

// The most bytes of a job line the running copy takes from a second start.
inline constexpr qsizetype MaxHandedOverLine = 1023;

// The job line a start was given: the one argument the site manager passes it as, or, when
// started by hand with the items as separate arguments, the items joined by blanks with the
// site, device and address in double quotes again. Empty without arguments.
QByteArray jobLineFromArguments(const QStringList &arguments);

// A handed-over line as the running copy keeps it.
QByteArray handedOverLine(const QByteArray &data);

} // namespace tallyhub
