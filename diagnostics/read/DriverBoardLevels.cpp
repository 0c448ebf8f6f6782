#include "diagnostics/read/DriverBoardLevels.h"

#include "diagnostics/read/DriverBoardRelay.h"
#include "diagnostics/read/ReplyCut.h"
#include "diagnostics/read/SubDeviceRelay.h"

#include "platform/RunTime.h"

namespace diagnostics {

namespace {

const QByteArray Indent(10, ' ');
constexpr int Levels = 8;
constexpr char Colours[] = {'R', 'G', 'B'};

// A field of the answer, read as hexadecimal: two digits give 0 to 255, four a signed 16-bit number.
QByteArray fieldValue(const ReplyCut &cut, qsizetype position, qsizetype width)
{
    return QByteArray::number(platform::lenientHexValue16(cut.at(position, width)));
}

QByteArray levelName(int level)
{
    return "Brightness Level 0" + QByteArray::number(level);
}

DriverBoardRequest brightnessRequest(int level)
{
    const QByteArray asked = "Read " + levelName(level);
    const QByteArray unrecognized = "Unrecognizable response for " + asked;
    return {.inner = "Fb0" + QByteArray::number(level),
            .answer = RelayedAnswer("Eb", 10),
            .decode = [level](const QByteArray &reply) { return DecodeBrightnessLevel(reply, level); },
            .texts = {asked, unrecognized, asked, unrecognized}};
}

DriverBoardRequest calibrationRequest(char colour)
{
    const QByteArray asked = "Read Calibration Records";
    const QByteArray unrecognized = "Unrecognizable response for " + asked;
    return {.inner = "YC" + QByteArray(1, colour),
            .answer = RelayedAnswer("XC", 15),
            .decode = [colour](const QByteArray &reply) { return DecodeCalibrationRecord(reply, colour); },
            .texts = {asked, unrecognized, asked, unrecognized}};
}

} // namespace

QByteArray DecodeBrightnessLevel(const QByteArray &reply, int level)
{
    const ReplyCut cut(reply, "Eb");
    return levelName(level) + ": red = " + fieldValue(cut, 7, 2) + ", green = " + fieldValue(cut, 9, 2)
        + ", blue = " + fieldValue(cut, 11, 2) + "\r\n";
}

QByteArray DecodeCalibrationRecord(const QByteArray &reply, char colour)
{
    const ReplyCut cut(reply, "XC");
    QByteArray lines;
    switch (colour) {
    case 'R':
        lines = "\r\nRed Calibration Record: \r\n";
        break;
    case 'G':
        lines = "Green Calibration Record: \r\n";
        break;
    default:
        lines = "Blue Calibration Record: \r\n";
        break;
    }
    return lines + Indent + "Brightness at 255: " + fieldValue(cut, 4, 4) + "\r\n" + Indent + "Color: "
        + fieldValue(cut, 8, 4) + "\r\n" + Indent + "Brightness at 16: " + fieldValue(cut, 12, 4) + "\r\n" + Indent
        + "Record Type: " + fieldValue(cut, 16, 2) + "\r\n";
}

bool ReadBrightnessLevels(ReadReportCycle &cycle, const QByteArray &address)
{
    QList<DriverBoardRequest> requests;
    for (int level = 0; level < Levels; ++level)
        requests.append(brightnessRequest(level));
    return RunDriverBoardRead(cycle, address,
                   {QStringLiteral("ReadBrightnessLevels"),
                    "Error occurred while sending Read Brightness Level command.",
                    // The whole read's name, not the level's: so it has always been written.
                    "Unrecognizable response for Read Brightness Levels"},
                   requests);
}

bool ReadCalibrationRecords(ReadReportCycle &cycle, const QByteArray &address)
{
    QList<DriverBoardRequest> requests;
    for (const char colour : Colours)
        requests.append(calibrationRequest(colour));
    return RunDriverBoardRead(cycle, address,
                   {QStringLiteral("ReadCalibrationRecords"),
                    "Error occurred while sending Read Calibration Records command.",
                    "Unrecognizable response for Read Calibration Records"},
                   requests);
}

} // namespace diagnostics
