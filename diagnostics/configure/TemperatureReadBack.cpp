#include "diagnostics/configure/TemperatureReadBack.h"

namespace diagnostics {

namespace {

constexpr qsizetype kPrefixLength = 2; // "ET"
constexpr int kLowestProbeReading = -118;

} // namespace

bool NoTemperatureProbe(const QByteArray &reading)
{
    bool isNumber = false;
    const int value = reading.toInt(&isNumber, 10);
    return isNumber && value < kLowestProbeReading;
}

QByteArray TemperatureReport(const QByteArray &fromPrefix)
{
    const QByteArray reading = fromPrefix.mid(kPrefixLength, 4);
    QByteArray report = "Temperature is " + reading + " degrees F";
    if (NoTemperatureProbe(reading))
        report += "\r\na temperature between -118 and -135 indicates there is either no temperature probe "
                  "connected to the sign or the temperature probe is not communicating to the sign";
    return report;
}

QByteArray TemperatureOffsetReport(const QByteArray &fromPrefix)
{
    return "Temperature offset is " + fromPrefix.mid(kPrefixLength, 2) + "degrees";
}

} // namespace diagnostics
