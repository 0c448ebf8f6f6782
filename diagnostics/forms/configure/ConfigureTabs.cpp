#include "diagnostics/forms/configure/ConfigureTabs.h"

#include "diagnostics/forms/configure/ConfigureLists.h"
#include "diagnostics/forms/configure/ConfigurePageBuilder.h"
#include "diagnostics/forms/configure/ConfigureWidgets.h"

#include <QButtonGroup>
#include <QWidget>

namespace diagnostics::forms {

namespace {

std::vector<FieldLayout> unitFields(int index)
{
    return {
        RegisterField("chkUnitSize", "Set Sign Size", "EU1", "fraUnitSize",
                      {TextField("lblColumnSize", "Column Size:", "txtColumnSize", "", 4),
                       TextField("lblRowSize", "Row Size:", "txtRowSize", "", 4)},
                      2),
        RegisterField("chkSerialAdrs", "Set Serial Address", "EU3", "fraSerialAdrs",
                      {DigitPairField("lblAdrs", "Address:", "cboFirstAdrsDigit", "cboSecondAdrsDigit",
                                      "lblSelectedAdrs", "Currently Selected:", "Currently Selected:  ")}),
        RegisterField("chkRunMode", "Initiate Test Mode", "EU2", "fraRunMode",
                      {ListField("lblRunMode", "Test Mode:", "cboRunMode", lists::RunModes(index))}),
        RegisterField("chkSerialData", "Set Sign Serial Data Format", "EU4", "fraSerialData",
                      {ListField("lblBaudDataFormat", "Sign Baud Rate/Data Format:", "cboSerialData", {})}),
        RegisterField("chkUnitConfig", "Set Other Options", "EU5", "fraUnitConfig",
                      {ListField("lblClearMemory", "Clear Memory on Power Up?", "cboClearMemory", lists::NoYes()),
                       ListField("lblMasterSlave", index == 0 ? "Master/Slave:" : "Master/Slave/ Secondary Master:",
                                 "cboMasterSlave", {}),
                       ListField("lblDemoMsg", "Demo Message:", "cboDemoMsg", lists::OffOn()),
                       index == 0 ? ListField("lblColor", "Color:", "cboColor", lists::Colors())
                                  : ListField("lblIdleMode", "Idle Mode:", "cboIdleMode", lists::OnOff()),
                       ListField("lblDriverHeight", "Driver Height:", "cboDriverHeight", lists::DriverHeights())},
                      2),
        CheckField("chkResettoDip", index == 0 ? "Reset to DIP Configuration" : "Reset to Default", "EUN"),
    };
}

PageLayout allSignsPage()
{
    return {
        QStringLiteral("A&ll Signs"),
        "lblAll",
        -1,
        QStringLiteral("These commands will work on all sign models."),
        {{CommandOf("optSetDate", "Set Sign Date", "E;", -1, "fraSetDate",
                    {SubOptionField("optCurrentDate", "Current Computer Date", true),
                     SubOptionField("optOtherDate", "Other Date:", false, "txtOtherDate", "mm-dd-yy", 8)}),
          CommandOf("optSetTime", "Set Sign Time", "E ", -1, "fraSetTime",
                    {SubOptionField("optCurrentTime", "Current Computer Time", true),
                     SubOptionField("optOtherTime", "Other Time (24hr format):", false, "txtOtherTime", "hh:mm ", 6)}),
          CommandOf("optTimeFormat", "Set Time Format", "E'", -1, "fraTimeFormat",
                    {ListField(nullptr, "", "cboTimeFormat", lists::TimeFormats())})},
         {CommandOf("optSetDimTime", "Set Dim Times", "E/", -1, "fraSetDimTimes",
                    {ListField("lblDimOn", "Dim On Time:", "cboDimOn", lists::DimOnTimes()),
                     ListField("lblDimOff", "Dim Off Time:", "cboDimOff", lists::DimTimes())}),
          CommandOf("optChangeAdrs", "Change Sign Address", "E7", -1, "fraChangeAdrs",
                    {DigitPairField("lblCurrentAddress", "Current Address:", "cboCrntAdrsFirstDigit",
                                    "cboCrntAdrsSecondDigit", "lblcurrentadrs", "00"),
                     DigitPairField("lblDesiredAddress", "Desired Address:", "cboDesiredAdrsFirstDigit",
                                    "cboDesiredAdrsScndDigit", "lblcurrentdesiredadrs", "00")})}}};
}

PageLayout basicPage(const char *caption, int index, const char *notice)
{
    CommandLayout unit = CommandOf("optSetUnit", "Reconfigure Unit", "EU", index, "fraSetUnit", unitFields(index));
    unit.frameBelow = true;
    std::vector<CommandLayout> others{
        CommandOf(
            "optSetDimLevel", "Set Dimming Level", "E@", index, "fraSetDimLevel",
            {ListField("lblBrightnessLevel", "Brightness Level:", "cboBrightnessLevel", lists::BrightnessLevels()),
             CheckField("chkLightSensorOn", "Photocell Enabled", "", true)}),
        CommandOf("optSetTempOffset", "Set Temperature Offset", "ET", index, "fraSetTempOffset",
                  {ListField("lblOffset", "Offset:", "cboSetTempOffset", lists::TempOffsets())}),
        CommandOf("optHelioxTempOffset", "Set Temperature", "ET", index, "fraHelioxTempOffset",
                  {TextField("lblTemperature", "Temperature:", "txtTemp", "+075", 4)}),
    };
    for (CommandLayout &other : others)
        other.frameBelow = true;
    if (index > 0)
        others.push_back(CommandOf("optClearRunFileTime", "Clear Run File Time", "E:0", index));
    return {QString::fromLatin1(caption), "lblAdvanced", index, QString::fromLatin1(notice), {{unit}, others}};
}

// The advanced commands of a member, in two columns.
std::vector<std::vector<CommandLayout>> advancedColumns(int index)
{
    std::vector<CommandLayout> first{
        CommandOf("optClearFlash", "Clear Memory and Compact Flash", "E$$$$", index),
        CommandOf("optLightSensorReset", "Light Sensor Soft Reset", "EU7LxxE,", index),
        CommandOf("optSetLightAdrs", "Set L&ight Sensor Serial Address", "EU7LxxE7", index, "fraSetLightAdrs",
                  {DigitPairField("lblSignAddress", "Sign Address:", "cboSignAdrs1", "cboSignAdrs2",
                                  "lblSelectedSignAdrs", "00"),
                   DigitPairField("lblLSCurrentAdrs", "Light Sensor Current Address:", "cboLSCurrentDigit1",
                                  "cboLSCurrentDigit2", "Label7", "00"),
                   DigitPairField("lblLSDesiredAdrs", "Light Sensor Desired Address:", "cboLSDesiredDigit1",
                                  "cboLSDesiredDigit2", "Label8", "00")}),
    };
    first.back().frameBelow = true;
    std::vector<CommandLayout> second{
        CommandOf("optSetColorCorrection", "Set Color Correction", "EC", index, "fraColorCorrection",
                  {ListField(nullptr, "", "cboColorCorrection", lists::ColorCorrections())}),
        CommandOf("optSetUnitType", "Set Unit Type", "EUA", index, "fraUnitType",
                  {ListField(nullptr, "", "cboUnitType", lists::UnitTypes())}),
        CommandOf("optIdleMode", "Idle Mode", "EUI", index, "fraIdleMode",
                  {ListField("lblIdleModeOn", "Idle Mode On/Off:", "cboIdleModeOn", lists::OnOff())}),
    };
    return {first, second};
}

PageLayout advancedPage()
{
    PageLayout page{QStringLiteral("8&300 Advanced"), "lbl4420Advanced", -1,
                  QStringLiteral("These commands will only work on 8300 and RGB Kelvane sign models."),
                  advancedColumns(0)};
    struct ColorValue {
        const char *box, *label, *caption;
    };
    static constexpr ColorValue colorValues[] = {
        {"txtXR", "lblXR", "XR:"}, {"txtYR", "lblYR", "YR:"}, {"txtZR", "lblZR", "ZR:"},
        {"txtXG", "lblXG", "XG:"}, {"txtYG", "lblYG", "YG:"}, {"txtZG", "lblZG", "ZG:"},
        {"txtXB", "lblXB", "XB:"}, {"txtYB", "lblYB", "YB:"}, {"txtZB", "lblZB", "ZB:"},
    };
    std::vector<FieldLayout> values;
    for (const ColorValue &value : colorValues) {
        FieldLayout box = TextField(value.label, value.caption, value.box, "", 9);
        box.colorValue = true;
        values.push_back(box);
    }
    CommandLayout table = CommandOf("optSetColorTable", "Set Color Correction Table", "EC3", 0, "fraColorTable",
                                  {ListField(nullptr, "", "cboColorTable", lists::ColorTables())});
    CommandLayout custom = CommandOf("optSetCustomColorTable", "Set Custom Color Correction Table", "ECX", 0,
                                   "fraCustomColorTable", values);
    custom.columns = 3;
    custom.frameBelow = true;
    page.columns[1].push_back(table);
    page.columns[1].push_back(custom);
    return page;
}

PageLayout networkPage()
{
    PageLayout page{QStringLiteral("Wex/Kel Ad&vanced"), "lbl4415Advanced", -1,
                  QStringLiteral("These commands will only work on Wexmoor and Kelvane sign models."),
                  advancedColumns(1)};
    CommandLayout w5;
    w5.fields = {
        CheckField("chkEthernetW5", "Use W5 Ethernet Commands", "W5 uses upper case versions of Ethernet commands")};
    std::vector<CommandLayout> network{
        w5,
        CommandOf("optSetIp", "Set IP for Ethernet Enabled Sign", "EUi EUs EUg", -1, "fraEthernet",
                  {TextField("lblEther_IP", "IP", "txEther_IP", "10.11.11.254", 0),
                   TextField("lblEther_Subnet", "Subnet", "txEther_Subnet", "255.255.0.0", 0),
                   TextField("lblEther_Gateway", "Gateway", "txEther_Gateway", "0.0.0.0", 0)}),
        CommandOf("optSetMAC", "Set MAC for Ethernet Enabled Sign", "EUi255.255.255.255;", -1, "fraEther_MAC",
                  {TextField(nullptr, "", "txEther_MAC", "00-00-00-00-00-00", 0)}),
        CommandOf("optSetTcpPort", "Set Ethernet TCP Port", "EUp", -1, "fraEtherPort_TCP",
                  {TextField(nullptr, "", "txEtherPort_TCP", "", 0)}),
        CommandOf("optSetUdpPort", "Set UDP Port (Newer Signs Only)", "EUu", -1, "fraEtherPort_UDP",
                  {TextField(nullptr, "", "txEtherPort_UDP", "", 0)}),
        CommandOf("optSS_SN", "Set Sign Serial Number (Restricted)", "", -1, "frmSS_SN",
                  {TextField(nullptr, "", "txSS_SN", "", 20)}),
    };
    network[2].frameTitle = QStringLiteral("MAC with dashes");
    network[5].frameTitle = QStringLiteral("Sign SN (Limit 20 chars)");
    for (CommandLayout &each : network)
        each.frameBelow = true;
    page.columns.push_back(network);
    return page;
}

QList<PageLayout> pages()
{
    return {
        allSignsPage(),
        basicPage("Elderl&ine", 0,
                  "These commands will only work on 7100, 7300, 8100, and Korvella Elderline sign models."),
        basicPage("&8300", 1, "These commands will only work on 8300 and RGB Kelvane sign models."),
        advancedPage(),
        basicPage("&Wexmoor/ Kelvane", 2, "These commands will only work on Wexmoor and Kelvane sign models."),
        networkPage(),
    };
}

} // namespace

QList<ConfigureTab> BuildConfigureTabs(ConfigureWidgets &widgets, QWidget *owner)
{
    auto *commands = new QButtonGroup(owner);
    commands->setExclusive(true);
    widgets.setCommands(commands);
    ConfigurePageBuilder builder(widgets, commands);
    QList<ConfigureTab> tabs;
    for (const PageLayout &page : pages())
        tabs.append({page.caption, builder.build(page)});
    return tabs;
}

} // namespace diagnostics::forms
