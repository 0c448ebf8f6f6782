#include "diagnostics/forms/configure/ConfigureGroups.h"

#include "diagnostics/configure/ConfigureControls.h"

namespace diagnostics::forms {

namespace {

using Kind = CommandGroup::Kind;

QStringList names(std::initializer_list<const char *> bases, int index)
{
    QStringList named;
    for (const char *base : bases)
        named.append(ControlName(base, index));
    return named;
}

CommandGroup group(Kind kind, int tab, int index, const char *option, const char *frame = nullptr,
                   std::initializer_list<const char *> controls = {})
{
    CommandGroup made;
    made.kind = kind;
    made.tab = tab;
    made.index = index;
    made.option = ControlName(option, index);
    if (frame)
        made.frame = ControlName(frame, index);
    made.controls = names(controls, index);
    return made;
}

CommandGroup otherValue(const char *option, const char *frame, const char *current, const char *other,
                        const char *box)
{
    CommandGroup made = group(Kind::OtherValue, 0, -1, option, frame, {current, other});
    made.otherOption = ControlName(other);
    made.otherBox = ControlName(box);
    return made;
}

void appendBasic(QList<CommandGroup> &groups, int index)
{
    const int tab = BasicTab(index);
    groups << group(Kind::Unit, tab, index, "optSetUnit", "fraSetUnit")
           << group(Kind::Plain, tab, index, "optSetDimLevel", "fraSetDimLevel",
                    {"lblBrightnessLevel", "cboBrightnessLevel", "chkLightSensorOn"})
           << group(Kind::Plain, tab, index, "optSetTempOffset", "fraSetTempOffset", {"lblOffset", "cboSetTempOffset"})
           << group(Kind::Plain, tab, index, "optHelioxTempOffset", "fraHelioxTempOffset",
                    {"lblTemperature", "txtTemp"});
    if (index > 0)
        groups << group(Kind::Plain, tab, index, "optClearRunFileTime");
}

void appendAdvanced(QList<CommandGroup> &groups, int index)
{
    const int tab = AdvancedTab(index);
    groups << group(Kind::Plain, tab, index, "optClearFlash") << group(Kind::Plain, tab, index, "optLightSensorReset")
           << group(Kind::LightAddress, tab, index, "optSetLightAdrs", "fraSetLightAdrs",
                    {"lblLSCurrentAdrs", "lblLSDesiredAdrs", "cboLSCurrentDigit1", "cboLSCurrentDigit2",
                     "cboLSDesiredDigit1", "cboLSDesiredDigit2", "lblSignAddress", "cboSignAdrs1", "cboSignAdrs2"})
           << group(Kind::Plain, tab, index, "optSetColorCorrection", "fraColorCorrection", {"cboColorCorrection"});
    if (index == 0)
        groups << group(Kind::Plain, tab, index, "optSetColorTable", "fraColorTable", {"cboColorTable"})
               << group(Kind::CustomColorTable, tab, index, "optSetCustomColorTable", "fraCustomColorTable");
    groups << group(Kind::Plain, tab, index, "optSetUnitType", "fraUnitType", {"cboUnitType"})
           << group(Kind::Plain, tab, index, "optIdleMode", "fraIdleMode", {"lblIdleModeOn", "cboIdleModeOn"});
}

QList<CommandGroup> buildGroups()
{
    QList<CommandGroup> groups{
        otherValue("optSetDate", "fraSetDate", "optCurrentDate", "optOtherDate", "txtOtherDate"),
        otherValue("optSetTime", "fraSetTime", "optCurrentTime", "optOtherTime", "txtOtherTime"),
        group(Kind::Plain, 0, -1, "optSetDimTime", "fraSetDimTimes", {"lblDimOn", "lblDimOff", "cboDimOn", "cboDimOff"}),
        group(Kind::Plain, 0, -1, "optTimeFormat", "fraTimeFormat", {"cboTimeFormat"}),
        group(Kind::ChangeAddress, 0, -1, "optChangeAdrs", "fraChangeAdrs",
              {"lblCurrentAddress", "lblDesiredAddress", "cboCrntAdrsFirstDigit", "cboCrntAdrsSecondDigit",
               "cboDesiredAdrsFirstDigit", "cboDesiredAdrsScndDigit", "lblcurrentadrs", "lblcurrentdesiredadrs"}),
    };
    appendBasic(groups, 0);
    appendBasic(groups, 1);
    appendAdvanced(groups, 0);
    appendBasic(groups, 2);
    appendAdvanced(groups, 1);
    groups << group(Kind::Network, 5, -1, "optSetIp", "fraEthernet", {"txEther_IP", "txEther_Subnet", "txEther_Gateway"})
           << group(Kind::Network, 5, -1, "optSetMAC", nullptr, {"txEther_MAC"})
           << group(Kind::Network, 5, -1, "optSetTcpPort", nullptr, {"txEtherPort_TCP"})
           << group(Kind::Network, 5, -1, "optSetUdpPort", nullptr, {"txEtherPort_UDP"})
           << group(Kind::Network, 5, -1, "optSS_SN", nullptr, {"txSS_SN"});
    return groups;
}

} // namespace

int BasicTab(int index)
{
    static constexpr int tabs[] = {1, 2, 4};
    return tabs[index];
}

int AdvancedTab(int index)
{
    static constexpr int tabs[] = {3, 5};
    return tabs[index];
}

const QList<CommandGroup> &CommandGroups()
{
    static const QList<CommandGroup> groups = buildGroups();
    return groups;
}

const CommandGroup *CommandGroupOf(const QString &option)
{
    for (const CommandGroup &group : CommandGroups()) {
        if (group.option == option)
            return &group;
    }
    return nullptr;
}

QStringList CustomColorValueBoxes(int index)
{
    return names({"txtXR", "txtYR", "txtZR", "txtXG", "txtYG", "txtZG", "txtXB", "txtYB", "txtZB"}, index);
}

QList<UnitRegister> UnitRegisters(int index)
{
    return {
        {ControlName("chkUnitSize", index), names({"lblColumnSize", "lblRowSize", "txtColumnSize", "txtRowSize"}, index)},
        {ControlName("chkSerialAdrs", index),
         names({"lblAdrs", "lblSelectedAdrs", "cboFirstAdrsDigit", "cboSecondAdrsDigit"}, index)},
        {ControlName("chkRunMode", index), names({"lblRunMode", "cboRunMode"}, index)},
        {ControlName("chkSerialData", index), names({"lblBaudDataFormat", "cboSerialData"}, index)},
        {ControlName("chkUnitConfig", index),
         names({"lblClearMemory", "cboClearMemory", "lblMasterSlave", "cboMasterSlave", "lblDemoMsg", "cboDemoMsg"},
               index)},
    };
}

QStringList UnitOptionInputs(int index)
{
    return (index == 0 ? names({"lblColor", "cboColor"}, index) : names({"lblIdleMode", "cboIdleMode"}, index))
         + names({"lblDriverHeight", "cboDriverHeight"}, index);
}

QStringList UnitInputs(int index)
{
    QStringList inputs;
    for (const UnitRegister &unitRegister : UnitRegisters(index))
        inputs += unitRegister.inputs;
    return inputs + UnitOptionInputs(index);
}

} // namespace diagnostics::forms
