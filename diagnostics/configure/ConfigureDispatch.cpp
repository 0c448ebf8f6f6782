#include "diagnostics/configure/ConfigureDispatch.h"

#include "diagnostics/configure/AddressChange.h"
#include "diagnostics/configure/ColorWrites.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/CustomColorTableWrite.h"
#include "diagnostics/configure/DateWrite.h"
#include "diagnostics/configure/DimLevelWrite.h"
#include "diagnostics/configure/DimTimeWrite.h"
#include "diagnostics/configure/EthernetWrites.h"
#include "diagnostics/configure/FlashClear.h"
#include "diagnostics/configure/IdleModeWrite.h"
#include "diagnostics/configure/LightSensorWrites.h"
#include "diagnostics/configure/RunFileTimeClear.h"
#include "diagnostics/configure/SerialNumberWrite.h"
#include "diagnostics/configure/TemperatureWrites.h"
#include "diagnostics/configure/TimeFormatWrite.h"
#include "diagnostics/configure/TimeWrite.h"
#include "diagnostics/configure/UnitReconfigure.h"
#include "diagnostics/configure/UnitTypeWrite.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Prompter.h"

namespace diagnostics {

namespace {

using Command = std::function<void(ConfigureRun &)>;

ConfigureCommand row(const char *option, int index, const char *method, int argument, Command command)
{
    return {ControlName(option, index), QString::fromLatin1(method), argument, std::move(command)};
}

// A command of a set of like controls: it is given the member its option belongs to.
ConfigureCommand row(const char *option, int index, const char *method, void (*command)(ConfigureRun &, qint16))
{
    return row(option, index, method, index, [command, index](ConfigureRun &run) { command(run, qint16(index)); });
}

QList<ConfigureCommand> buildCommands()
{
    QList<ConfigureCommand> rows{
        row("optSetDate", -1, "SetDate", 0, SetDate),
        row("optSetTime", -1, "SetTime", 0, SetTime),
        row("optSetDimTime", -1, "SetDimTime", 0, SetDimTime),
        row("optTimeFormat", -1, "SetTimeFormat", 0, SetTimeFormat),
        row("optChangeAdrs", -1, "ChangeAddress", 0, ChangeAddress),
        row("optSetIp", -1, "SetIP", 0, SetIP),
        row("optSetMAC", -1, "SetMAC", 0, SetMAC),
        row("optSetTcpPort", -1, "SetPORT", 0, [](ConfigureRun &run) { SetPORT(run, false); }),
        row("optSetUdpPort", -1, "SetPORT", -1, [](ConfigureRun &run) { SetPORT(run, true); }),
    };
    const auto basicTab = [&](int index) {
        rows.append(row("optSetUnit", index, "SetUnit", SetUnit));
        rows.append(row("optSetDimLevel", index, "SetDimLevel", SetDimLevel));
        rows.append(row("optSetTempOffset", index, "SetTempOffset", SetTempOffset));
        rows.append(row("optHelioxTempOffset", index, "HelioxTempOffset", HelioxTempOffset));
        if (index > 0)
            rows.append(row("optClearRunFileTime", index, "ClearFileRunTime", 0, ClearFileRunTime));
    };
    basicTab(0);
    basicTab(1);
    rows.append(row("optClearFlash", 0, "ClearFlash", 0, ClearFlash));
    rows.append(row("optLightSensorReset", 0, "LightSensorReset", 0, LightSensorReset));
    rows.append(row("optSetLightAdrs", 0, "SetLightSensorAddress", SetLightSensorAddress));
    rows.append(row("optIdleMode", 0, "SetIdleMode", SetIdleMode));
    rows.append(row("optSetColorCorrection", 0, "SetColorCorrection", SetColorCorrection));
    rows.append(row("optSetColorTable", 0, "SetColorTable", SetColorTable));
    rows.append(row("optSetCustomColorTable", 0, "SetCustomColorTable", SetCustomColorTable));
    rows.append(row("optSetUnitType", 0, "SetUnitType", SetUnitType));
    basicTab(2);
    // The Wexmoor/Kelvane advanced tab tests Set Unit Type before Idle Mode.
    rows.append(row("optClearFlash", 1, "ClearFlash", 0, ClearFlash));
    rows.append(row("optLightSensorReset", 1, "LightSensorReset", 0, LightSensorReset));
    rows.append(row("optSetLightAdrs", 1, "SetLightSensorAddress", SetLightSensorAddress));
    rows.append(row("optSetUnitType", 1, "SetUnitType", SetUnitType));
    rows.append(row("optIdleMode", 1, "SetIdleMode", SetIdleMode));
    rows.append(row("optSetColorCorrection", 1, "SetColorCorrection", SetColorCorrection));
    rows.append(row("optSS_SN", -1, "SetSerialNumber", 0, SetSerialNumber));
    return rows;
}

} // namespace

const QList<ConfigureCommand> &ConfigureCommands()
{
    static const QList<ConfigureCommand> rows = buildCommands();
    return rows;
}

void ConfigureSend(DiagnosticsContext &context, ConfigureControls &controls)
{
    context.globals.gCancelFlag = false;
    context.globals.gComPortError = false;
    if (context.mainResults)
        context.mainResults->clear();
    controls.setSendAndCloseEnabled(false);
    controls.setSelectAddressEnabled(false);
    if (context.link.optTCPIP())
        context.link.MakeTcpipConnection();

    bool ran = false;
    for (const ConfigureCommand &command : ConfigureCommands()) {
        if (!controls.isSelected(command.option))
            continue;
        ConfigureRun run(context, controls);
        command.run(run);
        ran = true;
        break;
    }
    if (!ran)
        context.prompter.message(QStringLiteral("You do not have any configure commands selected."),
                                 platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Information,
                                 QStringLiteral("Diagnostics"));

    controls.setSendAndCloseEnabled(true);
    const bool namesItsOwnSign = controls.isSelected(ControlName("optChangeAdrs"))
                              || controls.isSelected(ControlName("optSetLightAdrs", 0))
                              || controls.isSelected(ControlName("optSetLightAdrs", 1));
    controls.setSelectAddressEnabled(!namesItsOwnSign);
}

} // namespace diagnostics
