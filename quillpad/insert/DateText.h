#pragma once

#include <QDate>
#include <QString>

// The dates the Date code shows, in the ten formats of Insert Date.
namespace quillpad::insert::DateText {

inline constexpr int FormatCount = 10;

// The format's name: "MM/DD/YY" ... "MMMM DD, YYYY", "Day of Week".
QString formatName(int format);

// The date in the format: month and day without leading zeros and the year's last two digits
// (format 0 on 5 January 2003 gives "1/5/03"), "JAN. 5, 2003" for format 8, "SUN." for
// format 9. Empty for a format that is none of these.
QString sample(QDate date, int format);

} // namespace quillpad::insert::DateText
