#include "diagnostics/configure/UnitReconfigure.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/ResetToDefault.h"
#include "diagnostics/configure/SerialDataWrite.h"
#include "diagnostics/configure/UnitFrame.h"
#include "diagnostics/configure/UnitRegisterText.h"
#include "diagnostics/configure/UnitRegisterWrite.h"
#include "diagnostics/configure/UnitRestartWait.h"
#include "diagnostics/configure/UnitRoutineGuard.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Prompter.h"

namespace diagnostics {

using platform::Prompter;

namespace {

const QString RestartWarning = QStringLiteral(
    "Once the Set Unit Command is sent, there will be a 10 to 30 second delay (while the sign resets) before the "
    "software will verify the command was received properly.  ");

void inform(ConfigureRun &run, const QString &text)
{
    run.context.prompter.message(text, Prompter::Buttons::Ok, Prompter::Icon::Information, QStringLiteral("Diagnostics"));
}

// Every choice is checked before the first sign is contacted, so that a refusal never
// leaves a reconfiguration half done.
bool accepted(ConfigureRun &run, const UnitFrame &frame)
{
    const qint16 i = frame.index;
    if (frame.setOptions && (frame.masterSlaveText.isEmpty() || frame.masterSlave < 0)) {
        run.refuse(i == 0 ? QStringLiteral("You must select whether the sign should be set as a Master or a Slave.")
                          : QStringLiteral("You must select whether the sign should be set as a Master, a Slave, or "
                                           "a Secondary Master."),
                   ControlName("cboMasterSlave", i));
        return false;
    }
    if (frame.setSize) {
        const QString columnBox = ControlName("txtColumnSize", i);
        const QString rowBox = ControlName("txtRowSize", i);
        if (frame.columns.isEmpty()) {
            run.refuse(QStringLiteral("You must enter the Columns Size of the sign."), columnBox);
            return false;
        }
        if (frame.rows.isEmpty()) {
            run.refuse(QStringLiteral("You must enter the Row Size of the sign."), rowBox);
            return false;
        }
        if (!SignSizeValue(frame.columns)) {
            run.refuse(QStringLiteral("The Columns Size of the sign must be a number from 0 to 65535."), columnBox);
            return false;
        }
        if (!SignSizeValue(frame.rows)) {
            run.refuse(QStringLiteral("The Row Size of the sign must be a number from 0 to 65535."), rowBox);
            return false;
        }
    }
    if (frame.setSerialAddress) {
        // One serial address for many signs would leave them all answering as one.
        const QString box = ControlName("chkSerialAdrs", i);
        if (run.context.addresses.allAddresses) {
            run.refuse(QStringLiteral("A serial address can not be set with All Addresses: every sign would take "
                                      "the same address.  Select the one address to change."),
                       box);
            return false;
        }
        if (run.context.globals.gNumberOfAdrs > 1) {
            run.refuse(QStringLiteral("A serial address can be set on one sign at a time.  Select only the address "
                                      "to change."),
                       box);
            return false;
        }
        if (frame.newAddress() == "00") {
            run.refuse(QStringLiteral("The serial address can not be 00: 00 reaches every sign."),
                       ControlName("cboFirstAdrsDigit", i));
            return false;
        }
    }
    return true;
}

// The restart warning that fits the writes chosen; none for the reset, and none when only
// the serial data format goes to All Addresses.
void warnOfTheRestart(ConfigureRun &run, const UnitFrame &frame)
{
    if (frame.resetToDefault)
        return;
    if (!frame.setSerialData) {
        inform(run, RestartWarning + QStringLiteral("This will occur for each address you are sending to."));
        return;
    }
    if (run.context.addresses.allAddresses)
        return;
    if (frame.setsRegisters())
        inform(run, RestartWarning
                        + QStringLiteral("This will occur once for the Serial Data change.  Any additional changes "
                                         "will also require this to happen one more time for each address."));
    else
        inform(run, RestartWarning + QStringLiteral("This will occur once."));
}

void setUnit(ConfigureRun &run, const UnitFrame &frame, ResetWording wording)
{
    if (!accepted(run, frame))
        return;
    warnOfTheRestart(run, frame);
    run.controls.setBusyPointer(true);
    if (!frame.setsRegisters() && !frame.setSerialData && !frame.resetToDefault) {
        inform(run, QStringLiteral("You must select a Register Command to set"));
        run.controls.setBusyPointer(false);
        return;
    }
    WriteStatusHeading(run.status(), "Set Unit Register");

    if (frame.resetToDefault) {
        if (ResetToDip(run, wording))
            UnitRestartWait(run, frame.index, RestartWording::Delay);
        run.controls.setStopEnabled(true);
        run.controls.setStatusLabel(QString());
    } else {
        // The serial data format first; the other registers are written however it ended.
        if (frame.setSerialData)
            SerialData(run, frame);
        if (frame.setsRegisters())
            RegisterCommands(run, frame);
    }
    AppendStatusLine(run.status(), "Done");
    run.controls.setBusyPointer(false);
}

} // namespace

void SetUnit(ConfigureRun &run, qint16 index)
{
    const UnitFrame frame = ReadUnitFrame(run.controls, index);
    const ResetWording wording = ReadResetWording(run.controls);
    bool ended = false;
    GuardedUnitRoutine(run, QStringLiteral("SetUnit"),
                       "Error occurred in the send function for setting Unit Register commands.", [&] {
                           setUnit(run, frame, wording);
                           ended = true;
                       });
    if (!ended)
        run.controls.setBusyPointer(false);
}

} // namespace diagnostics
