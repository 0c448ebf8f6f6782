#pragma once

#include <QByteArray>
#include <QString>

namespace diagnostics {

class ConfigureRun;

// One address of the configure dialog as its two digit lists show it, read when the command
// starts.
struct DigitPair {
    QString firstList;
    QString secondList;
    QString first;
    QString second;

    QByteArray address() const { return (first + second).toLatin1(); }
};

// The pair of lists `firstList` and `secondList` of member `index` (-1: single controls).
DigitPair ReadDigitPair(ConfigureRun &run, const char *firstList, const char *secondList, int index = -1);

// A list of the pair with no digit chosen: the box `missing`, the focus on that list, false.
bool DigitPairComplete(ConfigureRun &run, const DigitPair &pair, const QString &missing);

// "00" would reach every sign on the line: the box `everySign`, the focus on the first list,
// false.
bool DigitPairNotEverySign(ConfigureRun &run, const DigitPair &pair, const QString &everySign);

} // namespace diagnostics
