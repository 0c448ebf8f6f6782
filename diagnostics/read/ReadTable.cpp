#include "diagnostics/read/ReadTable.h"

#include "diagnostics/read/ClockReads.h"
#include "diagnostics/read/GeneralReadRows.h"
#include "diagnostics/read/MemoryStatusReads.h"

namespace diagnostics {

namespace {

QStringList names(std::initializer_list<const char *> boxes)
{
    QStringList list;
    for (const char *box : boxes)
        list.append(QString::fromLatin1(box));
    return list;
}

ReadTableRow row(std::initializer_list<const char *> boxes, const char *heading,
                 const ReadRow &(*read)() = nullptr, ReadGate gate = ReadGate::None)
{
    return {names(boxes), heading, read, gate};
}

} // namespace

const QList<ReadTableRow> &ReadTable()
{
    static const QList<ReadTableRow> table{
        row({"chkMemoryCapacity"}, "Read Memory Pool", ReadMemoryRow),
        row({"chkSerialAddress"}, "Read Serial Address", SerialAddressRow),
        row({"chkMemoryConfig"}, "List of Text, Dot and String Files", DetailedConfigRow),
        row({"chkDotPicMemoryConfig"}, "List of Snapreel/GIFs", SnapreelRow),
        row({"chkSerialErrorStatus"}, "Read Serial Error Status", SerialErrorStatusRow),
        row({"chkCounterInfo"}, "Read Counter Setup", CounterSetupRow),
        row({"chkTimeFormat"}, "Read Time Format", ReadTimeFormatRow),
        row({"chkGeneralInfo"}, "Read General Information", GeneralInfoRow),
        row({"chkMemoryDump"}, "Read Memory Dump", MemoryDumpRow, ReadGate::MemoryDumpQuestion),
        row({"chkDate"}, "Read Date", SendDateRow),
        row({"chkTime"}, "Read Time", SendTimeRow),
        row({"chkDimTime"}, "Read Dim Times", DimTimeRow),
        row({"chk4410SignSize", "chk4420SignSize", "chk4415SignSize"}, "Read Sign Size Register"),
        row({"chk4410RunMode", "chk4420RunMode", "chk4415RunMode"}, "Read Test Mode Register"),
        row({"chk4410SerialAdrs", "chk4420SerialAdrs", "chk4415SerialAdrs"}, "Read Serial Address Register"),
        row({"chk4410ExternalTemp", "chk4420ExternalTemp", "chk4415ExternalTemp"}, "Read External Temperature"),
        row({"chk4410SerialData", "chk4420SerialData", "chk4415SerialData"}, "Read Serial Data Register"),
        row({"chk4410RunFileTime", "chk4420FileRunTime", "chk4415FileRunTime"}, "Read Run File Time"),
        row({"chk4410DimRegister", "chk4420DimRegister", "chk4415DimRegister"}, "Read Dimming Register"),
        row({"chk4410UnitConfig", "chk4420UnitConfig", "chk4415UnitConfig"}, "Read Other Options Register"),
        row({"chk4410InternalTemp", "chk4415InternalTemp", "chk4420InternalTemp"}, "Read Internal Temperature"),
        row({"chk4410TempLog", "chk4415TempLog", "chk4420TempLog"}, "Read Temperature Log"),
        row({"chk4410DipMemoryRegister"}, "Read Dip Switch and Memory Size Register"),
        row({"chk4420ControllerFW", "chk4415ControllerFW"}, "Read Controller FW"),
        row({"chk4420Temperature", "chk4415Temperature"}, "Read Temp Probe Temperature"),
        row({"chk4420SerialNumber", "chk4415SerialNumber"}, "Read Serial Number"),
        row({"chk4420UnitType", "chk4415UnitType"}, "Read Unit Type"),
        row({"chk4420ColorCorrection", "chk4415ColorCorrection"}, "Read Color Correction"),
        row({"chk4420FlashCard", "chk4415FlashCard"}, "Read Flash Card Status"),
        row({"chk4420LightSensorFW", "chk4415LightSnsrFW"}, "Read Light Sensor FW"),
        row({"chk4420LightSensorAdrs", "chk4415LightSnsrAdrs"}, "Read Light Sensor Address"),
        row({"chk4420LightSensorRaw", "chk4415LightSensorRaw"}, "Read Light Sensor Raw Data"),
        row({"chk4420LightSensorAvg", "chk4415LightSensorAvg"}, "Read Light Sensor Average Data"),
        row({"chk4415OverTemp", "chk4420OverTemp"}, "Read Over Temp Flag"),
        row({"chkTurboFW"}, "Read Turbo Adapter FW", nullptr, ReadGate::TurboAdapterRelay),
        row({"chkDriverBoardInfo"}, "Read Driver Board Info", nullptr, ReadGate::DriverBoardRelay),
        row({"chk4420ColorTable"}, "Read Color Table"),
        row({"chk4420CstmClrTable"}, "Read Custom Color Table"),
        row({"chk4415UnitDimming"}, "Read Unit Dimming Register"),
        row({"chk4415LSDimLevel"}, "Read Light Sensor Dim Level"),
        row({"chkRunningFPGA"}, "Read Running FPGA"),
        row({"chkEthernet"}, "Read Ethernet Settings"),
        row({"chkEthernetW5"}, "Read Ethernet Settings"),
        row({"chkEthernetTCP"}, "Read Ethernet Port Setting"),
        row({"chkEthernetUDP"}, "Read Ethernet Port Setting"),
    };
    return table;
}

QList<RelayCombo> RelayCombos(ReadGate gate)
{
    switch (gate) {
    case ReadGate::TurboAdapterRelay:
        return {
            {QStringLiteral("cboTAChannel"),
             QStringLiteral("You must select the channel for the turbo adapter you wish to read from.")},
            {QStringLiteral("cboTATurbo"), QStringLiteral("You must select the turbo adapter you wish to read from.")},
        };
    case ReadGate::DriverBoardRelay:
        return {
            {QStringLiteral("cboDBChannel"),
             QStringLiteral("You must select the channel for the driver board you wish to read from.")},
            {QStringLiteral("cboDBTurbo"),
             QStringLiteral("You must select the turbo adapter for the driver board you wish to read from.")},
            {QStringLiteral("cboDBDriver"), QStringLiteral("You must select the driver board you wish to read from.")},
        };
    case ReadGate::None:
    case ReadGate::MemoryDumpQuestion:
        break;
    }
    return {};
}

} // namespace diagnostics
