#include "diagnostics/forms/configure/ConfigureSelections.h"

#include "diagnostics/forms/configure/ConfigureGroups.h"
#include "diagnostics/forms/configure/ConfigureWidgets.h"

#include "diagnostics/configure/ConfigureControls.h"

#include "platform/Prompter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace diagnostics::forms {

using Kind = CommandGroup::Kind;
using platform::Prompter;

ConfigureSelections::ConfigureSelections(ConfigureWidgets &widgets, Prompter &prompter, Hooks hooks)
    : m_widgets(widgets), m_prompter(prompter), m_hooks(std::move(hooks))
{
}

void ConfigureSelections::disableAllInputs()
{
    for (const CommandGroup &group : CommandGroups()) {
        if (group.kind == Kind::Network)
            m_widgets.setEnabled(group.controls, false);
        else
            disableGroup(group);
    }
}

void ConfigureSelections::connectHandlers(QObject *receiver)
{
    for (const CommandGroup &group : CommandGroups()) {
        // A handler runs as its option becomes selected, never as it loses its selection.
        QObject::connect(m_widgets.option(group.option), &QRadioButton::toggled, receiver, [this, &group](bool on) {
            if (on)
                commandSelected(group);
        });
        if (group.kind != Kind::OtherValue)
            continue;
        const QString box = group.otherBox;
        QObject::connect(m_widgets.option(group.controls.first()), &QRadioButton::toggled, receiver,
                         [this, box](bool on) {
                             if (on)
                                 m_widgets.setEnabled({box}, false);
                         });
        QObject::connect(m_widgets.option(group.otherOption), &QRadioButton::toggled, receiver, [this, box](bool on) {
            if (on)
                m_widgets.setEnabled({box}, true);
        });
    }
    for (int index = 0; index < 3; ++index) {
        QObject::connect(m_widgets.check(ControlName("chkResettoDip", index)), &QCheckBox::toggled, receiver,
                         [this, index] { chkResettoDip_Click(index); });
    }
}

void ConfigureSelections::SSTab1_Click(int tab)
{
    for (int other = 0; other < kConfigureTabCount; ++other) {
        if (other != tab)
            ClearTabSelections(other);
    }
}

void ConfigureSelections::ClearTabSelections(int tab)
{
    for (const CommandGroup &group : CommandGroups()) {
        if (group.tab != tab)
            continue;
        // The Ethernet and serial-number commands are deselected too, so that no command of a
        // tab not shown can run; their boxes stay usable once used.
        m_widgets.deselect(group.option);
        if (group.kind != Kind::Network)
            disableGroup(group);
    }
}

void ConfigureSelections::ResetUnitFrame(int index)
{
    m_widgets.disableAndClear(ControlName("chkResettoDip", index));
    m_widgets.setEnabled({ControlName("fraSetUnit", index)}, false);
    for (const UnitRegister &unitRegister : UnitRegisters(index)) {
        m_widgets.disableAndClear(unitRegister.check);
        m_widgets.setEnabled(unitRegister.inputs, false);
    }
    m_widgets.setEnabled(UnitOptionInputs(index), false);
}

void ConfigureSelections::commandSelected(const CommandGroup &group)
{
    if (group.kind == Kind::CustomColorTable) {
        optSetCustomColorTable_Click(group);
        return;
    }
    const bool basic = group.tab == 1 || group.tab == 2 || group.tab == 4;
    if (basic && group.kind != Kind::Unit)
        ResetUnitFrame(group.index);
    enableGroup(group);
    if (group.kind == Kind::Network)
        return;
    disableOtherGroups(group);
    if (group.kind == Kind::LightAddress)
        setSelectAddressEnabled(false);
    else if (group.kind != Kind::ChangeAddress)
        setSelectAddressEnabled(true);
}

void ConfigureSelections::chkResettoDip_Click(int index)
{
    // Resetting replaces every other register: with the box checked they cannot be chosen.
    const bool reset = m_widgets.check(ControlName("chkResettoDip", index))->isChecked();
    for (const UnitRegister &unitRegister : UnitRegisters(index)) {
        if (reset)
            m_widgets.disableAndClear(unitRegister.check);
        else
            m_widgets.setEnabled({unitRegister.check}, true);
    }
    m_widgets.setEnabled(UnitInputs(index), !reset);
}

void ConfigureSelections::enableGroup(const CommandGroup &group)
{
    if (group.kind == Kind::Unit) {
        enableUnitFrame(group.index);
        return;
    }
    m_widgets.setEnabled({group.frame}, true);
    m_widgets.setEnabled(group.controls, true);
    if (group.kind == Kind::OtherValue)
        m_widgets.setEnabled({group.otherBox}, m_widgets.option(group.otherOption)->isChecked());
    if (group.kind == Kind::ChangeAddress && !m_hooks.running()) {
        m_widgets.setEnabled({QStringLiteral("cmdSelectAddress")}, false);
        m_widgets.setEnabled({QStringLiteral("cmdSend")}, true);
    }
}

void ConfigureSelections::disableGroup(const CommandGroup &group)
{
    m_widgets.deselect(group.option);
    switch (group.kind) {
    case Kind::Unit: ResetUnitFrame(group.index); return;
    case Kind::CustomColorTable:
        for (const QString &box : CustomColorValueBoxes(group.index))
            m_widgets.box(box)->clear();
        m_widgets.setEnabled({group.frame}, false);
        return;
    case Kind::Network: return; // once used, its boxes stay usable
    default: break;
    }
    m_widgets.setEnabled({group.frame}, false);
    m_widgets.setEnabled(group.controls, false);
    if (group.kind == Kind::OtherValue)
        m_widgets.setEnabled({group.otherBox}, false);
}

void ConfigureSelections::enableUnitFrame(int index)
{
    // Every input is usable, though no register is chosen yet: the boxes only say which
    // registers Send writes.
    m_widgets.setEnabled(UnitOptionInputs(index), true);
    m_widgets.setEnabled({ControlName("fraSetUnit", index)}, true);
    for (const UnitRegister &unitRegister : UnitRegisters(index)) {
        m_widgets.enableAndClear(unitRegister.check);
        m_widgets.setEnabled(unitRegister.inputs, true);
    }
    m_widgets.enableAndClear(ControlName("chkResettoDip", index));
}

void ConfigureSelections::optSetCustomColorTable_Click(const CommandGroup &group)
{
    const Prompter::Answer answer = m_prompter.message(
        QStringLiteral("Have you installed the appropriate CustomColorTable.ini file from Quenlow?  If so, click Yes."),
        Prompter::Buttons::YesNo, Prompter::Icon::None, QStringLiteral("Diagnostics"));
    if (answer != Prompter::Answer::Yes || !m_hooks.readCustomColorTable(group.index)) {
        m_widgets.deselect(group.option);
        return;
    }
    setSelectAddressEnabled(true);
    m_widgets.setEnabled({group.frame}, true);
    disableOtherGroups(group);
}

void ConfigureSelections::disableOtherGroups(const CommandGroup &group)
{
    const bool basic = group.tab == 1 || group.tab == 2 || group.tab == 4;
    for (const CommandGroup &other : CommandGroups()) {
        if (other.tab != group.tab || &other == &group || other.kind == Kind::Network)
            continue;
        // A basic command other than Reconfigure Unit has reset that frame already.
        if (basic && other.kind == Kind::Unit && group.kind != Kind::Unit)
            continue;
        disableGroup(other);
    }
}

void ConfigureSelections::setSelectAddressEnabled(bool enabled)
{
    if (!m_hooks.running())
        m_widgets.setEnabled({QStringLiteral("cmdSelectAddress")}, enabled);
}

} // namespace diagnostics::forms
