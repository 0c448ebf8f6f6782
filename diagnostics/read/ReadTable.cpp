#include "diagnostics/read/ReadTable.h"

#include "diagnostics/read/ClockReads.h"
#include "diagnostics/read/ColorReads.h"
#include "diagnostics/read/DipSwitchRead.h"
#include "diagnostics/read/DriverBoardInfoRead.h"
#include "diagnostics/read/EthernetReads.h"
#include "diagnostics/read/FirmwareReads.h"
#include "diagnostics/read/GeneralReadRows.h"
#include "diagnostics/read/LightSensorReads.h"
#include "diagnostics/read/MemoryStatusReads.h"
#include "diagnostics/read/OptionsDimmingReads.h"
#include "diagnostics/read/RegisterReads.h"
#include "diagnostics/read/RunFileTimeRead.h"
#include "diagnostics/read/TempLogRead.h"
#include "diagnostics/read/TempProbeRead.h"
#include "diagnostics/read/TemperatureReads.h"
#include "diagnostics/read/TurboAdapterRead.h"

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
                 const ReadRow &(*read)(), ReadGate gate = ReadGate::None)
{
    return {names(boxes), heading, read, gate};
}

ReadTableRow ethernetRow(const char *box, const char *heading, const ReadRow &(*read)())
{
    return {names({box}), heading, read, ReadGate::None, false};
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
        row({"chk4410SignSize", "chk4420SignSize", "chk4415SignSize"}, "Read Sign Size Register", UnitSizeRegisterRow),
        row({"chk4410RunMode", "chk4420RunMode", "chk4415RunMode"}, "Read Test Mode Register", RunModeRegisterRow),
        row({"chk4410SerialAdrs", "chk4420SerialAdrs", "chk4415SerialAdrs"}, "Read Serial Address Register", SerialAddressRegisterRow),
        row({"chk4410ExternalTemp", "chk4420ExternalTemp", "chk4415ExternalTemp"}, "Read External Temperature", ExternalTempRow),
        row({"chk4410SerialData", "chk4420SerialData", "chk4415SerialData"}, "Read Serial Data Register", SerialDataRegisterRow),
        row({"chk4410RunFileTime", "chk4420FileRunTime", "chk4415FileRunTime"}, "Read Run File Time", RunFileTimeRow),
        row({"chk4410DimRegister", "chk4420DimRegister", "chk4415DimRegister"}, "Read Dimming Register", DimmingRegisterRow),
        row({"chk4410UnitConfig", "chk4420UnitConfig", "chk4415UnitConfig"}, "Read Other Options Register", UnitConfigRegisterRow),
        row({"chk4410InternalTemp", "chk4415InternalTemp", "chk4420InternalTemp"}, "Read Internal Temperature", InternalTempRow),
        row({"chk4410TempLog", "chk4415TempLog", "chk4420TempLog"}, "Read Temperature Log", TempLogRow),
        row({"chk4410DipMemoryRegister"}, "Read Dip Switch and Memory Size Register", DipMemorySizeRow),
        row({"chk4420ControllerFW", "chk4415ControllerFW"}, "Read Controller FW", ControllerFwRow),
        row({"chk4420Temperature", "chk4415Temperature"}, "Read Temp Probe Temperature", TempProbeTemperatureRow),
        row({"chk4420SerialNumber", "chk4415SerialNumber"}, "Read Serial Number", SerialNumberRow),
        row({"chk4420UnitType", "chk4415UnitType"}, "Read Unit Type", UnitTypeRow),
        row({"chk4420ColorCorrection", "chk4415ColorCorrection"}, "Read Color Correction", ColorCorrectionRow),
        row({"chk4420FlashCard", "chk4415FlashCard"}, "Read Flash Card Status", FlashCardStatusRow),
        row({"chk4420LightSensorFW", "chk4415LightSnsrFW"}, "Read Light Sensor FW", LightSensorFWRow),
        row({"chk4420LightSensorAdrs", "chk4415LightSnsrAdrs"}, "Read Light Sensor Address", LightSensorAddressRow),
        row({"chk4420LightSensorRaw", "chk4415LightSensorRaw"}, "Read Light Sensor Raw Data", LightSensorRawDataRow),
        row({"chk4420LightSensorAvg", "chk4415LightSensorAvg"}, "Read Light Sensor Average Data", LightSensorAverageDataRow),
        row({"chk4415OverTemp", "chk4420OverTemp"}, "Read Over Temp Flag", OverTempFlagRow),
        row({"chkTurboFW"}, "Read Turbo Adapter FW", TurboAdapterFWRow, ReadGate::TurboAdapterRelay),
        row({"chkDriverBoardInfo"}, "Read Driver Board Info", DriverBoardInfoRow, ReadGate::DriverBoardRelay),
        row({"chk4420ColorTable"}, "Read Color Table", ColorTableRow),
        row({"chk4420CstmClrTable"}, "Read Custom Color Table", CustomColorTableRow),
        row({"chk4415UnitDimming"}, "Read Unit Dimming Register", UnitDimmingRow),
        row({"chk4415LSDimLevel"}, "Read Light Sensor Dim Level", LightSensorDimLevelRow),
        row({"chkRunningFPGA"}, "Read Running FPGA", RunningFpgaRow),
        ethernetRow("chkEthernet", "Read Ethernet Settings", EthernetSettingsRow),
        ethernetRow("chkEthernetW5", "Read Ethernet Settings", EthernetSettingsW5Row),
        ethernetRow("chkEthernetTCP", "Read Ethernet Port Setting", EthernetTcpPortRow),
        ethernetRow("chkEthernetUDP", "Read Ethernet Port Setting", EthernetUdpPortRow),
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
