#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The command groups of the configure dialog: each command option with the frame and the
// controls that choosing it makes usable, by tab; and the parts of the Reconfigure Unit frame.
namespace diagnostics::forms {

constexpr int kConfigureTabCount = 6;

// The tab of a basic command's member (0, 1, 2: Elderline, 8300, Wexmoor/Kelvane) and of an
// advanced command's (0, 1: 8300 Advanced, Wexmoor/Kelvane advanced).
int BasicTab(int index);
int AdvancedTab(int index);

struct CommandGroup {
    enum class Kind {
        Plain,
        OtherValue,       // Set Sign Date, Set Sign Time: a text box usable only with "Other"
        ChangeAddress,    // names its own sign: Select Address goes off
        LightAddress,     // likewise
        Unit,             // Reconfigure Unit, whose frame holds the register boxes
        CustomColorTable, // asks for the file first; its values only show what was loaded
        Network,          // the Ethernet and serial-number commands: their boxes stay usable
    };
    Kind kind = Kind::Plain;
    int tab = 0;
    int index = -1; // the member of a set of like controls; -1 for a control that stands once
    QString option;
    QString frame; // empty for a command without inputs of its own
    QStringList controls;
    QString otherOption; // OtherValue: the sub-option under which...
    QString otherBox;    // ...this box is usable
};

// Every command group, tab by tab, in the order of the tab's controls.
const QList<CommandGroup> &CommandGroups();
const CommandGroup *CommandGroupOf(const QString &option);

// The nine value boxes of the custom colour correction table, XR to ZB.
QStringList CustomColorValueBoxes(int index);

// A register of the Reconfigure Unit frame: its check box and the inputs beside it.
struct UnitRegister {
    QString check;
    QStringList inputs;
};
// Sign size, serial address, test mode, serial data format, other options.
QList<UnitRegister> UnitRegisters(int index);
// The other options that stand outside the registers' own inputs: the colour (Elderline) or
// the idle mode (the other two), and the driver height.
QStringList UnitOptionInputs(int index);
// Every input of the frame: the registers' and the other options'.
QStringList UnitInputs(int index);

} // namespace diagnostics::forms
