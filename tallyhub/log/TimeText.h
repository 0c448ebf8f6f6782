#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <optional>

// The local time as the C library's time text writes it: "Tue Mar  3 09:05:03 2020", the
// English weekday and month names, the day padded with a blank to two places.
namespace tallyhub::TimeText {

// The 24-character text followed by LF, as the log's job times show it.
QByteArray withLineFeed(const QDateTime &time);

// The 24-character text alone: the resubmit file's "Time Stamp" (a LF would end the line).
// Empty for a time that is not valid.
QByteArray stamp(const QDateTime &time);

// A stamp read back the way the resubmit purge reads it: weekday, month name, day,
// hh:mm:ss and year, separated by blanks; the month is the first whose English
// three-letter name the text's month begins with. Nothing when a field is missing, the month
// has no name or the fields make no valid local time.
std::optional<QDateTime> parseStamp(QByteArrayView text);

} // namespace tallyhub::TimeText
