#include "diagnostics/configure/ResetToDefault.h"

#include "diagnostics/configure/ConfigureControls.h"
#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/SelectedAddressLoop.h"
#include "diagnostics/configure/UnitRoutineGuard.h"
#include "diagnostics/link/DiagnosticsContext.h"

namespace diagnostics {

namespace {

const QByteArray kResetLabel = "UN";

QByteArray settingsName(ResetWording wording)
{
    return wording == ResetWording::DipSwitch ? "Dip Switch" : "Default";
}

bool resetToDip(ConfigureRun &run, ResetWording wording)
{
    if (run.context.addresses.allAddresses) {
        if (!WriteOnChosenLink(run, ConfigureFrame(run, "00", 'E', kResetLabel)))
            return false;
        if (wording != ResetWording::None)
            AppendStatusLine(run.status(), "Reset all Units to use " + settingsName(wording) + " settings");
        AppendStatusLine(run.status(), "Can not read back the broadcast to all addresses.");
        return true;
    }
    return ForEachSelectedAddress(run, [&](const QByteArray &address) {
        if (!WriteOnChosenLink(run, ConfigureFrame(run, address, 'E', kResetLabel)))
            return false;
        if (wording != ResetWording::None)
            AppendStatusLine(run.status(), "Reset address " + address + " to use " + settingsName(wording) + " settings");
        AppendStatusLine(run.status(), "Can not read back this command.");
        return true;
    });
}

} // namespace

ResetWording ReadResetWording(const ConfigureControls &controls)
{
    if (controls.isChecked(ControlName("chkResettoDip", 0)))
        return ResetWording::DipSwitch;
    if (controls.isChecked(ControlName("chkResettoDip", 1)) || controls.isChecked(ControlName("chkResettoDip", 2)))
        return ResetWording::Default;
    return ResetWording::None;
}

bool ResetToDip(ConfigureRun &run)
{
    return ResetToDip(run, ReadResetWording(run.controls));
}

bool ResetToDip(ConfigureRun &run, ResetWording wording)
{
    bool sent = false;
    GuardedUnitRoutine(run, QStringLiteral("ResetToDip"),
                       "Error occurred while sending Set Unit Register command to reset to dip switch/default settings.",
                       [&] { sent = resetToDip(run, wording); });
    return sent;
}

} // namespace diagnostics
