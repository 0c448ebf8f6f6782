#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

#include <functional>
#include <optional>

class QDateTime;
class QLocale;

// The temperature log read: the sign's daily, six-month and error logs, listed with the
// internal readings in degrees Fahrenheit, each address's report behind a time stamp.
namespace diagnostics {

// "FL"; accepted with "EL" and an EOT anywhere, of any length; a reply without "EL" is
// unrecognizable and the read goes on. It waits 25 s of silence on the serial link.
const ReadRow &TempLogRow();

inline constexpr qint16 kTempLogSerialTimeoutMs = 25000;

// The date as `locale` writes a short date, a blank, the time as it writes a time of day
// (with its seconds, without a time zone), then CR LF.
QByteArray TempLogStamp(const QDateTime &now, const QLocale &locale);

// The three bodies, each cut at its fixed distance from the first occurrence of its heading
// in the whole reply; the error log's runs to the end of the reply. Nothing when a heading is
// missing. Raises error 5 when a heading follows the one before it too closely (or comes
// before it), so that a body would have a negative length.
struct TempLogSections {
    QByteArray daily;
    QByteArray sixMonth;
    QByteArray error;
};
std::optional<TempLogSections> TempLogSectionsOf(const QByteArray &reply);

// An internal reading as listed: "NA" for "-127C", else its first four characters in degrees
// Celsius converted to Fahrenheit: "+" above 0, "-" at 0 and below, the magnitude with a "0"
// in front below 100, and "F" (25 -> "+077F", -18 -> "-00F"). Raises error 6 past 16 bits.
QByteArray TempLogInternal(const QByteArray &field);
// An external reading as listed: "NA" for "-127F", else the field unchanged.
QByteArray TempLogExternal(const QByteArray &field);

// The report of the three sections for `address`, written through `append` piece by piece:
// what was written stays written when a later line raises.
void WriteTempLog(const TempLogSections &sections, const QByteArray &address,
                  const std::function<void(const QByteArray &)> &append);

} // namespace diagnostics
