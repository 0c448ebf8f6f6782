#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

// The start and stop moments of a dated schedule as a message record keeps them, and the
// texts the message list shows for them.
namespace venuebook::schedules::RunDates {

// Day, month, four-digit year, hour and minute of the start, then the same of the stop:
// 24 digits.
QByteArray format(const QDateTime &start, const QDateTime &stop);

struct Moments {
    std::optional<QDateTime> start;
    std::optional<QDateTime> stop;
};

// The two moments of a record's text. The record comes from the site database, which
// anyone can edit: a half that is not 12 digits of a real date and time is left out.
Moments parse(const QByteArray &runDates);

// Month "/" day "/" year without leading zeros: 4 July 2003 is "7/4/2003".
QByteArray dayText(const QDate &date);

// Two-digit hour of the 12-hour clock, two-digit minute, then " AM" or " PM": "09:05 AM".
QByteArray timeText(const QTime &time);

} // namespace venuebook::schedules::RunDates
