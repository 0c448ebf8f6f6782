#pragma once

#include <functional>

class QObject;

namespace platform {
class Prompter;
}

namespace diagnostics::forms {

class ConfigureWidgets;
struct CommandGroup;

// What the configure dialog does as the technician chooses: choosing a command makes its
// inputs usable and switches off the other commands' inputs on its tab; a tab change clears
// the commands of every other tab; the reset box of Reconfigure Unit switches the frame's
// other registers; the date and time sub-options switch their text boxes.
class ConfigureSelections {
public:
    struct Hooks {
        // While a command runs, Send and Select Address belong to the run: the handlers
        // leave them alone.
        std::function<bool()> running;
        // Loads the custom colour correction table of the index into its value boxes; false
        // when it could not (it has said why).
        std::function<bool(int index)> readCustomColorTable;
    };

    ConfigureSelections(ConfigureWidgets &widgets, platform::Prompter &prompter, Hooks hooks);

    // Every command's inputs off, as the dialog opens.
    void disableAllInputs();
    // The handlers on the options, the sub-options and the reset boxes.
    void connectHandlers(QObject *receiver);

    // The tab now shown is `tab`: the commands of the others are cleared, in tab order.
    void SSTab1_Click(int tab);
    void ClearTabSelections(int tab);
    // The Reconfigure Unit frame of a basic tab: every register box cleared, all disabled.
    void ResetUnitFrame(int index);

    void commandSelected(const CommandGroup &group);
    void chkResettoDip_Click(int index);

private:
    void enableGroup(const CommandGroup &group);
    void disableGroup(const CommandGroup &group);
    void enableUnitFrame(int index);
    void optSetCustomColorTable_Click(const CommandGroup &group);
    void disableOtherGroups(const CommandGroup &group);
    void setSelectAddressEnabled(bool enabled);

    ConfigureWidgets &m_widgets;
    platform::Prompter &m_prompter;
    Hooks m_hooks;
};

} // namespace diagnostics::forms
