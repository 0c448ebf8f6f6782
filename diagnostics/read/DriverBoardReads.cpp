#include "diagnostics/read/DriverBoardReads.h"

#include "diagnostics/read/DriverBoardRelay.h"
#include "diagnostics/read/ReplyCut.h"
#include "diagnostics/read/SubDeviceRelay.h"

#include "platform/Cp1252.h"
#include "platform/RunTime.h"

namespace diagnostics {

namespace {

const QByteArray Indent(10, ' ');

QByteArray flagLine(quint32 value, quint32 bit, const char *name, const char *good, const char *bad)
{
    return Indent + name + ": " + ((value & bit) ? good : bad) + "\r\n";
}

// The reads of this kind make one request each.
bool readOnce(ReadReportCycle &cycle, const QByteArray &address, const DriverBoardFailure &failure,
              const DriverBoardRequest &request)
{
    return RunDriverBoardRead(cycle, address, failure, {request});
}

} // namespace

QByteArray DecodeDriverFirmware(const QByteArray &reply)
{
    return "Firmware Part Number: " + ReplyCut(reply, "Ev").at(3, 8) + "\r\n";
}

QByteArray DriverRevisionText(QByteArrayView digits, const QLocale &numbers)
{
    double revision = platform::Val(digits) / 100;
    if (revision == 0)
        revision = 0; // not "-0"
    QLocale locale(numbers);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return platform::Cp1252::fromUnicode(locale.toString(revision, 'G', 15));
}

QByteArray DecodeDriverRevision(const QByteArray &reply, const QLocale &numbers)
{
    const ReplyCut cut(reply, "EV");
    return "Firmware Revision: version " + DriverRevisionText(cut.at(3, 4), numbers) + ", build number "
        + cut.at(7, 4) + "\r\n";
}

QByteArray DecodeDriverStatus(QByteArrayView status)
{
    const quint32 value = platform::lenientHexValue(status);
    return flagLine(value, 0x10, "Calibration Data", "valid", "failed")
        + flagLine(value, 0x20, "EEPROM Checksum", "valid", "failed")
        + flagLine(value, 0x40, "EEPROM Status", "functional", "failed")
        + flagLine(value, 0x80, "Temperature Sensor", "functional", "failed");
}

QByteArray DecodeDriverStatusRecord(const QByteArray &reply)
{
    return "Driver Status: \r\n" + DecodeDriverStatus(ReplyCut(reply, "ES").at(3, 2)) + "\r\n";
}

QByteArray DecodeDriverTemperature(const QByteArray &reply)
{
    const QByteArray temperature = ReplyCut(reply, "Et").at(3, 4);
    if (temperature == "-999")
        return "Driver Board Temperature: Invalid Temperature (" + temperature + ")\r\n\r\n";
    return "Driver Board Temperature: " + temperature + " degrees Fahrenheit\r\n\r\n";
}

bool ReadDriverFW(ReadReportCycle &cycle, const QByteArray &address)
{
    return readOnce(cycle, address,
                    {QStringLiteral("ReadDriverFW"), "Error occurred while sending Read Driver FW command.",
                     "Unrecognizable response for Read Driver FW"},
                    {.inner = "Fv",
                     .answer = RelayedAnswer("Ev", 8),
                     .decode = DecodeDriverFirmware,
                     .texts = {.selectNoResponse = "Driver Board FW",
                               .selectUnrecognized = "Unrecognizable response for Read Driver FW",
                               .noResponse = "Read Driver FW",
                               .unrecognized = "Unrecognizable response for Read Driver FW"}});
}

bool ReadDriverRev(ReadReportCycle &cycle, const QByteArray &address, const QLocale &numbers)
{
    return readOnce(cycle, address,
                    {QStringLiteral("ReadDriverRev"), "Error occurred while sending Read Driver Revision command.",
                     "Unrecognizable response for Read Driver Revision"},
                    {.inner = "FV",
                     .answer = RelayedAnswer("EV", 8),
                     .decode = [&numbers](const QByteArray &reply) { return DecodeDriverRevision(reply, numbers); },
                     .texts = {.selectNoResponse = "Read Driver Revision",
                               .selectUnrecognized = "Unrecognizable response for Read Driver Revision",
                               .noResponse = "Read Driver Revision",
                               .unrecognized = "Unrecognizable response for Read Driver Revision"}});
}

bool ReadDriverStatus(ReadReportCycle &cycle, const QByteArray &address)
{
    return readOnce(cycle, address,
                    {QStringLiteral("ReadDriverStatus"), "Error occurred while sending Driver Status command.",
                     "Unrecognizable response for Read Driver Status"},
                    {.inner = "FS",
                     .answer = RelayedAnswer("ES", 2),
                     .decode = DecodeDriverStatusRecord,
                     // The select step's text lacks "Driver": it always has.
                     .texts = {.selectNoResponse = "Read Driver Status",
                               .selectUnrecognized = "Unrecognizable response for Read Status",
                               .noResponse = "Read Driver Status",
                               .unrecognized = "Unrecognizable response for Read Driver Status"}});
}

bool ReadDriverTemperature(ReadReportCycle &cycle, const QByteArray &address)
{
    return readOnce(cycle, address,
                    {QStringLiteral("ReadDriverTemperature"),
                     "Error occurred while sending Read Driver Temperature command.",
                     "Unrecognizable response for Read Driver Temperature"},
                    {.inner = "Ft",
                     .answer = RelayedAnswer("Et", 4),
                     .decode = DecodeDriverTemperature,
                     .texts = {.selectNoResponse = "Driver Board Temperature",
                               .selectUnrecognized = "Unrecognizable response for Read Driver Temperature",
                               .noResponse = "Read Driver Temperature",
                               .unrecognized = "Unrecognizable response for Read Driver Temperature"}});
}

} // namespace diagnostics
