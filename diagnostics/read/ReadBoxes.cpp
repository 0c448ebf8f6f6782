#include "diagnostics/read/ReadBoxes.h"

#include "diagnostics/link/StoredModelFamily.h"

namespace diagnostics {

namespace {

ReadBox box(const char *name, const char *caption, const char *toolTip, int tab, int column)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(toolTip), tab, column};
}

} // namespace

const QList<ReadBox> &ReadBoxes()
{
    static const QList<ReadBox> boxes{
        box("chkMemoryCapacity", "Memory Capacity", "F#", 0, 1),
        box("chkMemoryConfig", "List of Text, Dot, String Files", "F$", 0, 1),
        box("chkDotPicMemoryConfig", "List of Snapreels/GIFs", "F8", 0, 1),
        box("chkSerialErrorStatus", "Serial Error Status", "F*", 0, 1),
        box("chkCounterInfo", "Counter Information", "F5", 0, 1),
        box("chkTimeFormat", "Time Format", "F'", 0, 1),
        box("chkGeneralInfo", "Firmware Revision, Time, General Information", "F\"", 0, 2),
        box("chkMemoryDump", "Memory Dump", "F%", 0, 2),
        box("chkDate", "Date", "F;", 0, 2),
        box("chkTime", "Time", "F[space]", 0, 2),
        box("chkDimTime", "Dim Time", "F/", 0, 2),
        box("chkSerialAddress", "Serial Address", "F7", 0, 2),

        box("chk4410SignSize", "Sign Size Register", "FU1", 1, 1),
        box("chk4410RunMode", "Test Mode Register", "FU2", 1, 1),
        box("chk4410SerialAdrs", "Serial Address Register", "FU3", 1, 1),
        box("chk4410SerialData", "Serial Data Register", "FU4", 1, 1),
        box("chk4410UnitConfig", "Other Options Register", "FU5", 1, 1),
        box("chk4410RunFileTime", "Run File Time", "F:0", 1, 1),
        box("chk4410DipMemoryRegister", "DIP Switch and Memory Size Register", "FU6", 1, 2),
        box("chk4410DimRegister", "Dimming Register", "F@", 1, 2),
        box("chk4410ExternalTemp", "External Temperature", "FT", 1, 2),
        box("chk4410InternalTemp", "Internal Temperature", "FTI", 1, 2),
        box("chk4410TempLog", "Temperature Log", "FL", 1, 2),

        box("chk4420ControllerFW", "Controller Firmware", "Fv", 2, 1),
        box("chkTurboFW", "Turbo Adapter Firmware", "EU7GtaccFv", 2, 1),
        box("chkDriverBoardInfo", "Driver Board Information", "EU7FtaccFv - EU7FtaccFS - EU7FtaccFb - EU7FtaccYC", 2, 1),
        box("chk4420FlashCard", "Flash Card Status", "FF", 2, 2),
        box("chk4420SerialNumber", "Serial Number", "FA", 2, 2),
        box("chk4420FileRunTime", "Run File Time", "F:0", 2, 2),
        box("chk4420UnitType", "Unit Type Register", "FUA", 2, 2),
        box("chk4420SignSize", "Sign Size Register", "FU1", 2, 2),
        box("chk4420RunMode", "Test Mode Register", "FU2", 2, 2),
        box("chk4420SerialAdrs", "Serial Address Register", "FU3", 2, 2),
        box("chk4420SerialData", "Serial Data Register", "FU4", 2, 2),
        box("chk4420UnitConfig", "Other Options Register", "FU5", 2, 2),
        box("chk4420DimRegister", "Dimming Register", "F@", 2, 2),
        box("chk4420ColorCorrection", "Color Correction", "FC", 2, 2),
        box("chk4420ColorTable", "Color Correction Table", "FC3", 2, 3),
        box("chk4420CstmClrTable", "Custom Color Correction Table", "FCX", 2, 3),
        box("chk4420Temperature", "Temperature (from Temp Probe)", "EU7y01Ft", 2, 3),
        box("chk4420ExternalTemp", "External Temperature", "FT", 2, 3),
        box("chk4420InternalTemp", "Internal Temperature", "FTI", 2, 3),
        box("chk4420TempLog", "Temperature Log", "FL", 2, 3),
        box("chk4420OverTemp", "Over Temperature Shutdown Flag", "FTO", 2, 3),
        box("chk4420LightSensorFW", "Light Sensor Firmware", "EU7LxxFv", 2, 3),
        box("chk4420LightSensorAdrs", "Light Sensor Address", "EU7LxxF7", 2, 3),
        box("chk4420LightSensorRaw", "Light Sensor Raw Data", "EU7LxxF\"", 2, 3),
        box("chk4420LightSensorAvg", "Light Sensor Averaged Data", "EU7LxxFl", 2, 3),

        box("chk4415ControllerFW", "Controller Firmware", "Fv", 3, 1),
        box("chk4415FileRunTime", "Run File Time", "F:0", 3, 1),
        box("chk4415FlashCard", "Flash Card Status", "FF", 3, 1),
        box("chk4415LightSnsrFW", "Light Sensor Firmware", "EU7LxxFv", 3, 1),
        box("chk4415LightSnsrAdrs", "Light Sensor Address", "EU7LxxF7", 3, 1),
        box("chk4415LightSensorRaw", "Light Sensor Raw Data", "EU7LxxF\"", 3, 1),
        box("chk4415LightSensorAvg", "Light Sensor Averaged Data", "EU7LxxFl", 3, 1),
        box("chk4415LSDimLevel", "Light Sensor Dim Level", "FUL", 3, 1),
        box("chkEthernet", "Ethernet Settings (if supported)", "FUi FUs FUg", 3, 1),
        box("chkEthernetW5", "Ethernet Settings (W5 signs)", "FUI FUS FUG", 3, 1),
        box("chk4415UnitType", "Unit Type Register", "FUA", 3, 2),
        box("chk4415SignSize", "Sign Size Register", "FU1", 3, 2),
        box("chk4415RunMode", "Test Mode Register", "FU2", 3, 2),
        box("chk4415SerialAdrs", "Serial Address Register", "FU3", 3, 2),
        box("chk4415SerialData", "Serial Data Register", "FU4", 3, 2),
        box("chk4415UnitConfig", "Other Options Register", "FU5", 3, 2),
        box("chk4415DimRegister", "Dimming Register", "F@", 3, 2),
        box("chk4415UnitDimming", "Unit Dimming Level", "FUB", 3, 2),
        box("chkEthernetTCP", "Ethernet TCP Port", "FUp", 3, 2),
        box("chkEthernetUDP", "Ethernet UDP Port", "FUu", 3, 2),
        box("chk4415Temperature", "Temperature (from Temp Probe)", "EU7y01Ft", 3, 3),
        box("chk4415ExternalTemp", "External Temperature", "FT", 3, 3),
        box("chk4415InternalTemp", "Internal Temperature", "FTI", 3, 3),
        box("chk4415TempLog", "Temperature Log", "FL", 3, 3),
        box("chk4415OverTemp", "Over Temperature Shutdown Flag", "FTO", 3, 3),
        box("chk4415ColorCorrection", "Color Correction", "FC", 3, 3),
        box("chk4415SerialNumber", "Serial Number", "FA", 3, 3),
        box("chkRunningFPGA", "Running FPGA", "FvF", 3, 3),
    };
    return boxes;
}

QStringList ReadTabBoxes(int tab)
{
    QStringList names;
    for (const ReadBox &box : ReadBoxes())
        if (box.tab == tab)
            names.append(box.name);
    return names;
}

QString ReadTabName(int tab)
{
    switch (tab) {
    case 0:
        return QStringLiteral("All Signs");
    case 1:
        return QStringLiteral("7100/7300/8100/Elderline");
    case 2:
        return QStringLiteral("8300");
    case 3:
        return QStringLiteral("Wexmoor/Kelvane");
    }
    return {};
}

int FirstReadTab(const QString &signModel)
{
    switch (FamilyOfStoredModel(signModel)) {
    case StoredModelFamily::WexmoorKelvane: return 3;
    case StoredModelFamily::Tintara: return 2;
    case StoredModelFamily::Elderline: return 1;
    case StoredModelFamily::None: break;
    }
    return 0;
}

} // namespace diagnostics
