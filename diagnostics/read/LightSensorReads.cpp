#include "diagnostics/read/LightSensorReads.h"

#include "diagnostics/read/ReplyCut.h"
#include "diagnostics/read/SubDeviceRelay.h"

#include "platform/RunTime.h"

namespace diagnostics {

namespace {

constexpr char kAddressPrefix[] = "E7";
constexpr char kFirmwarePrefix[] = "Ev";
constexpr char kAveragePrefix[] = "El"; // a lower-case L
constexpr char kRawPrefix[] = "E\"";
constexpr char kDimLevelPrefix[] = "EUL";

// A hexadecimal reading as a signed 16-bit decimal number ("FFFF" -> "-1").
QByteArray readingText(const QByteArray &field)
{
    return QByteArray::number(platform::lenientHexValue16(field));
}

ReadRow relayedRow(const char *heading, const char *inner, const char *prefix, qsizetype dataLength,
                   ReplyDecoder decoder, const char *routineName, const char *commandName)
{
    const QByteArray innerCommand = inner;
    return ReadRow{
        .heading = heading,
        .reply = RelayedAnswer(prefix, dataLength),
        .decoder = std::move(decoder),
        .routineName = QString::fromLatin1(routineName),
        .commandName = commandName,
        // The sensor is expected to carry its sign's address.
        .commandFor = [innerCommand](ReadReportCycle &, const QByteArray &address) {
            return RelayCommand(RelayDevice::LightSensor, address, innerCommand);
        },
    };
}

} // namespace

QByteArray DecodeLightSensorAddressReply(const QByteArray &reply)
{
    return "Light Sensor Address = " + ReplyCut(reply, kAddressPrefix).at(3, 2) + "\r\n";
}

QByteArray DecodeLightSensorFWReply(const QByteArray &reply)
{
    return "Light Sensor Firmware = " + ReplyCut(reply, kFirmwarePrefix).at(3, 9) + "\r\n";
}

QByteArray DecodeLightSensorAverageReply(const QByteArray &reply)
{
    return "Light Sensor Reading = " + readingText(ReplyCut(reply, kAveragePrefix).at(3, 4)) + "\r\n";
}

QByteArray DecodeLightSensorRawReply(const QByteArray &reply)
{
    const ReplyCut cut(reply, kRawPrefix);
    return DecodeLightSensorRaw(cut.at(3, cut.length() - 2)) + "\r\n";
}

QByteArray EepromStatusText(const QByteArray &code)
{
    if (code == "00")
        return "OK";
    if (code == "FF")
        return "device failure";
    if (code == "FE")
        return "invalid page";
    if (code == "FD")
        return "invalid data";
    return QByteArray();
}

QByteArray DecodeLightSensorRaw(const QByteArray &data)
{
    QByteArray rest = data;
    auto next = [&rest](qsizetype width) {
        const qsizetype sign = rest.indexOf('=');
        if (sign >= 0)
            rest = rest.mid(sign + 1);
        return rest.left(width);
    };
    const QByteArray status = next(2);
    const QByteArray dipSwitch = next(2);
    const QByteArray raw = next(4);
    const QByteArray adjusted = next(4);
    return "EE prom status = " + EepromStatusText(status) + "\r\n"
        + "Dip switch reading = " + dipSwitch + "\r\n"
        + "Raw light reading = " + readingText(raw) + "\r\n"
        + "Adjusted light reading = " + readingText(adjusted) + "\r\n";
}

QByteArray DecodeLightSensorDimLevelReply(const QByteArray &reply)
{
    const ReplyCut cut(reply, kDimLevelPrefix);
    if (cut.at(4, 1) == "0")
        return "Light Sensor Dim Level: Disabled\r\n";
    return "Light Sensor Dim Level: Enabled \r\nLevel Set To: " + readingText(cut.at(5, 4)) + "\r\n";
}

const ReadRow &LightSensorAddressRow()
{
    static const ReadRow row = relayedRow("Read Light Sensor Address", "F7", kAddressPrefix, 2,
                                          DecodeLightSensorAddressReply, "LightSensorAddress", "Light Sensor Address");
    return row;
}

const ReadRow &LightSensorFWRow()
{
    static const ReadRow row = relayedRow("Read Light Sensor FW", "Fv", kFirmwarePrefix, 9, DecodeLightSensorFWReply,
                                          "LightSensorFW", "Light Sensor FW");
    return row;
}

const ReadRow &LightSensorAverageDataRow()
{
    static const ReadRow row =
        relayedRow("Read Light Sensor Average Data", "Fl", kAveragePrefix, 4, DecodeLightSensorAverageReply,
                   "LightSensorAverageData", "Light Sensor Average Data");
    return row;
}

const ReadRow &LightSensorRawDataRow()
{
    static const ReadRow row = relayedRow("Read Light Sensor Raw Data", "F\"", kRawPrefix, 61,
                                          DecodeLightSensorRawReply, "LightSensorRawData", "Light Sensor Raw Data");
    return row;
}

const ReadRow &LightSensorDimLevelRow()
{
    static const ReadRow row{
        .heading = "Read Light Sensor Dim Level",
        .command = "FUL",
        .reply = {.prefix = kDimLevelPrefix, .lengths = {14}},
        .decoder = DecodeLightSensorDimLevelReply,
        .routineName = QStringLiteral("LightSensorDimLevel"),
        .commandName = "Light Sensor Dim Level",
    };
    return row;
}

} // namespace diagnostics
