#include "diagnostics/configure/UnitFrame.h"

#include "diagnostics/configure/ConfigureControls.h"

namespace diagnostics {

UnitFrame ReadUnitFrame(const ConfigureControls &controls, qint16 index)
{
    const auto checked = [&](const char *box) { return controls.isChecked(ControlName(box, index)); };
    const auto text = [&](const char *control) { return controls.text(ControlName(control, index)); };
    const auto entry = [&](const char *list) { return controls.chosenEntry(ControlName(list, index)); };

    UnitFrame frame;
    frame.index = index;
    frame.setSize = checked("chkUnitSize");
    frame.setRunMode = checked("chkRunMode");
    frame.setSerialAddress = checked("chkSerialAdrs");
    frame.setOptions = checked("chkUnitConfig");
    frame.setSerialData = checked("chkSerialData");
    frame.resetToDefault = checked("chkResettoDip");

    frame.columns = text("txtColumnSize");
    frame.rows = text("txtRowSize");
    frame.runMode = entry("cboRunMode");
    frame.firstAddressDigit = text("cboFirstAdrsDigit");
    frame.secondAddressDigit = text("cboSecondAdrsDigit");

    frame.clearMemory = entry("cboClearMemory");
    frame.masterSlave = entry("cboMasterSlave");
    frame.masterSlaveText = text("cboMasterSlave");
    frame.demoMessage = entry("cboDemoMsg");
    if (index == 0)
        frame.color = entry("cboColor");
    else
        frame.idleMode = entry("cboIdleMode");
    frame.driverHeight = entry("cboDriverHeight");

    frame.serialData = entry("cboSerialData");
    frame.serialDataText = text("cboSerialData");
    return frame;
}

int UnitRestartSeconds(qint16 index)
{
    return index == 0 ? 20 : 30;
}

} // namespace diagnostics
