#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace diagnostics {

class ConfigureRun;

// What a date or time typed into the configure dialog gives: the characters to write, or
// the message that refuses it (then `value` is empty).
struct TypedClockValue {
    QByteArray value;
    QString refusal;
};

// "mm-dd-yy" -> "MMDDYY". Beyond its layout the date must be a real one (YY taken as 20YY):
// a sign given month 13 or day 45 would keep a date no clock can show.
TypedClockValue ReadTypedDate(const QString &typed);

// "hh:mm", 24-hour -> "HHMM", hours 00-23 and minutes 00-59.
TypedClockValue ReadTypedTime(const QString &typed);

// The date or time a clock command writes: while the option `currentOption` is selected, one
// reading of the computer's clock in `clockFormat` (QDateTime's, "MMddyy" or "HHmm"); else
// the text of the box `box` as `readTyped` takes it. Nothing when the typed text is refused:
// its message has been shown and the box has the focus.
std::optional<QByteArray> ChosenClockValue(ConfigureRun &run, const char *currentOption, QStringView clockFormat,
                                           const char *box, TypedClockValue (*readTyped)(const QString &));

} // namespace diagnostics
