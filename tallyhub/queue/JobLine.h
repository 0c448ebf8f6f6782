#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace tallyhub {

// The job command line the site manager starts the communications manager with:
//   <job number> "<site>" "<device>" "<address>" <error check> <data compress>
//   <start hour> <stop hour> <hour offset>
// Items the line does not reach are 0 or empty. Texts stay bytes.
struct JobLine {
    // Names the job folder, so only a plain decimal number is taken: nothing otherwise
    // (and nothing is then queued).
    std::optional<int> jobNumber;
    QByteArray siteName;
    QByteArray deviceName;
    QByteArray address;
    int errorCheck = 0;
    int dataCompress = 0;
    QByteArray startHour;
    QByteArray stopHour;
    QByteArray hourOffset;

    friend bool operator==(const JobLine &, const JobLine &) = default;
};

// Reads the items left to right, each blank and quote skipped by position; a quoted item ends
// at the next double quote. Never reads past the end of the line.
JobLine parseJobLine(QByteArrayView line);

// A job number as a job folder may be named: one or more decimal digits that fit an int.
std::optional<int> parseJobNumber(QByteArrayView text);

// The number the text begins with, as the line's numeric items are read: blanks, an optional
// sign, decimal digits; 0 when there are none.
int leadingNumber(QByteArrayView text);

} // namespace tallyhub
