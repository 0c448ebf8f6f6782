#pragma once

#include <QByteArray>
#include <QString>

namespace diagnostics {

class ConfigureControls;

// The Reconfigure Unit frame of one basic tab (0 Elderline, 1 8300, 2 Wexmoor/Kelvane) as
// it stands when Send is pressed: which registers are to be set and the values chosen for
// them. Lists give their chosen entry (-1 while none is chosen).
struct UnitFrame {
    qint16 index = 0;

    bool setSize = false;          // chkUnitSize, "Set Sign Size": U1
    bool setRunMode = false;       // chkRunMode, "Initiate Test Mode": U2
    bool setSerialAddress = false; // chkSerialAdrs, "Set Serial Address": U3
    bool setOptions = false;       // chkUnitConfig, "Set Other Options": U5
    bool setSerialData = false;    // chkSerialData, "Set Sign Serial Data Format": U4
    bool resetToDefault = false;   // chkResettoDip: the reset, in place of every other write

    QString columns; // txtColumnSize, as typed
    QString rows;    // txtRowSize, as typed

    int runMode = -1;
    QString firstAddressDigit;
    QString secondAddressDigit;

    int clearMemory = -1;
    int masterSlave = -1;
    QString masterSlaveText;
    int demoMessage = -1;
    int color = -1;    // the Elderline tab only
    int idleMode = -1; // the 8300 and Wexmoor/Kelvane tabs only
    int driverHeight = -1;

    int serialData = -1;
    QString serialDataText;

    // The two digits of the new serial address.
    QByteArray newAddress() const { return (firstAddressDigit + secondAddressDigit).toLatin1(); }
    // One of the registers that go into the one unit register write.
    bool setsRegisters() const { return setSize || setRunMode || setSerialAddress || setOptions; }
};

UnitFrame ReadUnitFrame(const ConfigureControls &controls, qint16 index);

// The Elderline tab's signs restart in 20 s, the others' in 30 s.
int UnitRestartSeconds(qint16 index);

} // namespace diagnostics
