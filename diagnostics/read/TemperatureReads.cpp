#include "diagnostics/read/TemperatureReads.h"

#include "diagnostics/read/CelsiusToFahrenheit.h"
#include "diagnostics/read/ReplyCut.h"

#include "platform/RunTime.h"

#include <cstdlib>

namespace diagnostics {

namespace {

constexpr char kTemperaturePrefix[] = "ET";
constexpr char kOverTempPrefix[] = "ETO";

// Readings below this say that no probe is connected, or that it does not answer.
constexpr double kLowestProbeReading = -118;

ReadRow temperatureRow(const char *heading, const char *command, const char *prefix, qsizetype length,
                       ReplyDecoder decoder, const char *routineName, const char *failureLine)
{
    return ReadRow{
        .heading = heading,
        .command = command,
        .reply = {.prefix = prefix, .lengths = {length}},
        .decoder = std::move(decoder),
        .routineName = QString::fromLatin1(routineName),
        .failureLine = failureLine,
    };
}

} // namespace

QByteArray FahrenheitMagnitude(qint16 fahrenheit)
{
    const int magnitude = std::abs(int(fahrenheit));
    return (magnitude < 100 ? "0" : "") + QByteArray::number(magnitude);
}

QByteArray InternalTemperatureText(qint16 fahrenheit)
{
    const char *sign = fahrenheit > 0 ? "+" : fahrenheit < 0 ? "-" : "";
    return sign + FahrenheitMagnitude(fahrenheit);
}

QByteArray DecodeExternalTempReply(const QByteArray &reply)
{
    const QByteArray temperature = ReplyCut(reply, kTemperaturePrefix).at(3, 4);
    QByteArray lines = "External Temperature is " + temperature + " degrees F";
    if (platform::ValIgnoringBlanks(temperature) < kLowestProbeReading) {
        lines += "\r\na temperature between -118 and -135 "
                 "indicates there is either no temperature probe "
                 "connected to the sign or the temperature probe "
                 "is not communicating to the sign";
    }
    return lines + "\r\n";
}

QByteArray DecodeInternalTempReply(const QByteArray &reply)
{
    // The fifth data character is not read.
    const double celsius = platform::ValIgnoringBlanks(ReplyCut(reply, kTemperaturePrefix).at(3, 4));
    return " Internal Temperature = " + InternalTemperatureText(CelsiusToFahrenheit(celsius)) + " degrees F\r\n";
}

QByteArray DecodeOverTempFlagReply(const QByteArray &reply)
{
    const QByteArray flag = ReplyCut(reply, kOverTempPrefix).at(4, 1);
    if (flag == "0")
        return "Over Temperature Flag set at Normal Operations\r\n";
    if (flag == "1")
        return "Over Temperature Flag set at Over Heat Mode\r\n";
    return QByteArray();
}

const ReadRow &ExternalTempRow()
{
    // The same label carries the temperature offset, which the failure line has always named.
    static const ReadRow row =
        temperatureRow("Read External Temperature", "FT", kTemperaturePrefix, 12, DecodeExternalTempReply,
                       "ExternalTemp", "Error occurred while sending Temp Offset command.");
    return row;
}

const ReadRow &InternalTempRow()
{
    static const ReadRow row =
        temperatureRow("Read Internal Temperature", "FTI", kTemperaturePrefix, 13, DecodeInternalTempReply,
                       "InternalTemp", "Error occurred while sending Read Internal Temperature command.");
    return row;
}

const ReadRow &OverTempFlagRow()
{
    static const ReadRow row =
        temperatureRow("Read Over Temp Flag", "FTO", kOverTempPrefix, 10, DecodeOverTempFlagReply, "OverTempFlag",
                       "Error occurred while reading the Over Temp flag command.");
    return row;
}

} // namespace diagnostics
