#pragma once

#include <QByteArray>
#include <QDate>
#include <QTime>

// The records that set a sign's clock. Each is the data of one write special function command
// ("E" + record): its label, then its value.
namespace protocol {

enum class TimeFormat {
    Standard,       // "S": AM/PM
    TwentyFourHour, // "M"
};

// "'" and the format letter.
QByteArray TimeFormatRecord(TimeFormat format);
// " " and HHMM on the 24-hour clock.
QByteArray TimeOfDayRecord(QTime time);
// "&" and the weekday as one digit, "1" Sunday to "7" Saturday.
QByteArray DayOfWeekRecord(QDate date);
// ";" and MMDDYY.
QByteArray DateRecord(QDate date);

} // namespace protocol
