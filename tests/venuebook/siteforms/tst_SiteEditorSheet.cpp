#include "venuebook/siteforms/SiteEditorSheet.h"

#include "platform/ProfileFile.h"
#include "suite/profile/VenuebookProfile.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/tickerbox/UserInput.h"
#include "tests/venuebook/devices/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using device_input::clickBox;
using fixtures::control;
using suite::sitestore::SiteInfo;
using user_input::chooseItem;
using user_input::listItems;
using user_input::retype;
using venuebook::document::SiteListEntry;
using venuebook::siteforms::FileChoice;
using venuebook::siteforms::SiteEditorServices;
using venuebook::siteforms::SiteEditorSheet;
using venuebook::sites::CreatedGroup;
using Outcome = venuebook::schedules::NoneFileChoice::Outcome;

namespace {

enum Page { SiteInfoPage, SignInfoPage, GroupInfoPage, AdvancedPage };

const QByteArray Profile = "[Devices]\r\n"
                           "Device1=Serial Line\r\nDevice2=Dial-up\r\nDevice3=Network\r\nDevice4=Pager\r\n"
                           "Device5=Printer\r\n"
                           "[DefaultDevice]\r\nDefault=Serial Line\r\n"
                           "[Serial Line]\r\nPort=COM1\r\nModem=0\r\n"
                           "[Dial-up]\r\nPort=COM2\r\nModem=1\r\n"
                           "[Network]\r\nPort=COM1\r\nTCPIP=1\r\n"
                           "[Pager]\r\nPort=COM1\r\nWireless=1\r\n"
                           "[Printer]\r\nPort=LPT1\r\n"
                           "[Groups]\r\nGroup1=North\r\nGroup2=East\r\n";

SiteInfo siteAt(int level, const QByteArray &device = "Serial Line")
{
    SiteInfo site;
    site.siteName = "Lobby";
    site.compatibility = level;
    site.deviceName = device;
    return site;
}

// The sheet over a profile of its own, with the dialogs it opens answered from lists.
class Editor {
public:
    Editor() : m_profile(platform::ProfileFile(m_folder.filePath(u"Venuebook.ini"_s)))
    {
        QFile file(m_profile.path());
        if (file.open(QIODevice::WriteOnly))
            file.write(Profile);
    }

    void open(const SiteInfo &site, bool tickerSite = false,
              std::optional<QList<SiteListEntry>> siteEntries = std::nullopt)
    {
        SiteEditorServices services{prompter, m_profile, std::move(siteEntries), {}, {}, {}};
        services.createGroup = [this] {
            return createdGroups.isEmpty() ? std::nullopt : createdGroups.takeFirst();
        };
        services.chooseFile = [this](const venuebook::schedules::NoneFileChoice::Kind &kind) {
            fileKinds << kind.defaultSuffix;
            return chosenFiles.isEmpty() ? FileChoice{} : chosenFiles.takeFirst();
        };
        services.help = [this] { ++helpAsked; };
        sheet = std::make_unique<SiteEditorSheet>(site, tickerSite, services);
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
    }

    template <typename T>
    T *find(const char *name) const
    {
        return control<T>(*sheet, name);
    }

    void clickTab(Page page)
    {
        QTabBar *bar = find<QTabWidget>("pages")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
    int currentPage() const { return find<QTabWidget>("pages")->currentIndex(); }
    void click(const char *button)
    {
        auto *widget = find<QAbstractButton>(button);
        // A radio button takes clicks on its circle and text only, which sit at its left.
        const QPoint where = qobject_cast<QRadioButton *>(widget) ? QPoint(4, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, where);
    }
    void check(const char *box) { clickBox(find<QCheckBox>(box)); }
    void type(const char *field, const QString &text) { retype(find<QLineEdit>(field), text); }
    void choose(const char *list, const QString &row) { chooseItem(find<QComboBox>(list), row); }
    void clickOk() { click("okButton"); }
    bool accepted() const { return sheet->result() == QDialog::Accepted && !sheet->isVisible(); }
    void selectInList(const char *list, const QString &text)
    {
        auto *widget = find<QListWidget>(list);
        const QList<QListWidgetItem *> items = widget->findItems(text, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          widget->visualItemRect(items.first()).center());
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const fixtures::ScriptedPrompter::Shown &shown : prompter.messages)
            texts << shown.text;
        return texts;
    }
    QStringList rows(const char *list) const
    {
        QStringList texts;
        const auto *widget = find<QListWidget>(list);
        for (int row = 0; row < widget->count(); ++row)
            texts << widget->item(row)->text();
        return texts;
    }
    QStringList profileGroups() const { return m_profile.read().groups(); }

    fixtures::ScriptedPrompter prompter;
    QList<std::optional<CreatedGroup>> createdGroups;
    QList<FileChoice> chosenFiles;
    QStringList fileKinds;
    int helpAsked = 0;
    std::unique_ptr<SiteEditorSheet> sheet;

private:
    QTemporaryDir m_folder;
    suite::profile::VenuebookProfile m_profile;
};

} // namespace

class tst_SiteEditorSheet : public QObject {
    Q_OBJECT
private slots:
    void captionPagesAndLists();
    void siteInfoTypedIntoTheRecord();
    void choosingADevice_data();
    void choosingADevice();
    void signInfoTypedIntoTheRecord();
    void incandescentHasNoSignFilesOrDimming();
    void emptyAddressListBecomesZeroZeroOnce();
    void groupInfoJoinsLeavesAndCreates();
    void cancelKeepsTheGroupListAsItWas();
    void advancedTypedIntoTheRecord();
    void tickerSiteFixesTheConfiguration();
    void okRefused_data();
    void okRefused();
    void leavingAPageChecksIt();
    void helpGoesToTheMainWindow();
};

void tst_SiteEditorSheet::captionPagesAndLists()
{
    Editor editor;
    editor.open(siteAt(0));
    QCOMPARE(editor.sheet->windowTitle(), u"Site Editor"_s);
    auto *pages = editor.find<QTabWidget>("pages");
    QStringList tabs;
    for (int index = 0; index < pages->count(); ++index)
        tabs << pages->tabText(index);
    QCOMPARE(tabs, QStringList({u"Site Info"_s, u"Sign Info"_s, u"Group Info"_s, u"Advanced"_s}));
    QCOMPARE(listItems(editor.find<QComboBox>("compatibility")),
             QStringList({u"Protocol 1.0"_s, u"Keyboard"_s, u"Incandescent"_s, u"Protocol 2.0"_s, u"Protocol 3.0"_s}));
    QCOMPARE(listItems(editor.find<QComboBox>("device")),
             QStringList({u"Dial-up"_s, u"Network"_s, u"Pager"_s, u"Printer"_s, u"Serial Line"_s}));
    QCOMPARE(editor.find<QComboBox>("device")->currentText(), u"Serial Line"_s);
}

void tst_SiteEditorSheet::siteInfoTypedIntoTheRecord()
{
    Editor editor;
    SiteInfo site;
    site.deviceName = "Serial Line";
    editor.open(site);
    editor.type("siteName", u"Atrium"_s);
    editor.choose("compatibility", u"Protocol 3.0"_s);
    editor.check("fullColour");
    editor.check("editorTransmit");
    editor.choose("device", u"Network"_s);
    editor.type("phoneNumber", u"10.1.2.3"_s);
    editor.check("errorCheck");
    editor.clickOk();

    QVERIFY(editor.accepted());
    QCOMPARE(editor.messages(), QStringList());
    const SiteInfo &stored = editor.sheet->site();
    QCOMPARE(stored.siteName, "Atrium");
    QCOMPARE(stored.compatibility, 4 | SiteInfo::FullColorCapable);
    QCOMPARE(stored.editorTransmit, 1);
    QCOMPARE(stored.deviceName, "Network");
    QCOMPARE(stored.phoneNumber, "10.1.2.3");
    QCOMPARE(stored.errorCheck, 1);
    QCOMPARE(editor.sheet->choices().level, 4);
    QVERIFY(editor.sheet->choices().fullColour);
    QVERIFY(!editor.sheet->choices().wirelessDevice);
}

void tst_SiteEditorSheet::choosingADevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<QString>("phoneKept");
    QTest::addColumn<bool>("capCode");
    QTest::addColumn<QString>("capCodeKept");
    QTest::addColumn<bool>("errorCheck");
    QTest::newRow("modem") << u"Dial-up"_s << u"Phone Number:"_s << true << u"5550100"_s << false << QString() << true;
    QTest::newRow("tcp/ip") << u"Network"_s << u"IP Address:"_s << true << u"5550100"_s << false << QString() << true;
    QTest::newRow("wireless") << u"Pager"_s << u"Phone Number:"_s << false << QString() << true << u"777"_s << false;
    QTest::newRow("printer port") << u"Printer"_s << u"Queue Name:"_s << true << u"5550100"_s << false << QString()
                                  << false;
    QTest::newRow("serial") << u"Serial Line"_s << u"Phone Number:"_s << false << QString() << false << QString()
                            << true;
}

void tst_SiteEditorSheet::choosingADevice()
{
    QFETCH(QString, device);
    QFETCH(QString, caption);
    QFETCH(bool, phone);
    QFETCH(QString, phoneKept);
    QFETCH(bool, capCode);
    QFETCH(QString, capCodeKept);
    QFETCH(bool, errorCheck);

    // A wireless modem site with everything filled in, so that the choice shows what it empties.
    Editor editor;
    SiteInfo site = siteAt(3, "Pager");
    site.phoneNumber = "5550100";
    site.capCode = "777";
    site.errorCheck = 1;
    editor.open(site);
    QVERIFY(!editor.find<QCheckBox>("errorCheck")->isEnabled());
    editor.find<QCheckBox>("errorCheck")->setChecked(true);
    editor.choose("device", device);

    QCOMPARE(editor.find<QLabel>("phoneLabel")->text(), caption);
    QCOMPARE(editor.find<QLineEdit>("phoneNumber")->isEnabled(), phone);
    QCOMPARE(editor.find<QLineEdit>("phoneNumber")->text(), phoneKept);
    QCOMPARE(editor.find<QLineEdit>("capCode")->isEnabled(), capCode);
    QCOMPARE(editor.find<QLabel>("capCodeLabel")->isEnabled(), capCode);
    QCOMPARE(editor.find<QLineEdit>("capCode")->text(), capCodeKept);
    QCOMPARE(editor.find<QCheckBox>("errorCheck")->isEnabled(), errorCheck);
    if (!errorCheck)
        QVERIFY(!editor.find<QCheckBox>("errorCheck")->isChecked());
}

void tst_SiteEditorSheet::signInfoTypedIntoTheRecord()
{
    Editor editor;
    SiteInfo site = siteAt(3);
    site.automodeFile = "C:\\signs\\old.aut";
    editor.open(site);
    editor.clickTab(SignInfoPage);
    QCOMPARE(editor.currentPage(), int(SignInfoPage));

    editor.type("addressList", u"01-05,0AH"_s);
    editor.chosenFiles = {FileChoice{Outcome::Chosen, u"/signs/lobby.ctw"_s}, FileChoice{Outcome::NoneChosen, {}},
                          FileChoice{Outcome::Chosen, u"/signs/chime.tun"_s}};
    editor.click("counterFileButton");
    editor.click("automodeFileButton");
    editor.click("toneTuneFile");
    QVERIFY(editor.find<QPushButton>("tuneFileButton")->isEnabled());
    editor.click("tuneFileButton");
    QCOMPARE(editor.fileKinds, QStringList({u"ctw"_s, u"aut"_s, u"tun"_s}));
    QCOMPARE(editor.find<QLineEdit>("tuneFile")->text(), u"/signs/chime.tun"_s);
    editor.check("extendedMemory");
    editor.clickOk();

    QVERIFY(editor.accepted());
    const SiteInfo &stored = editor.sheet->site();
    QCOMPARE(stored.addressList, "01-05,0AH");
    QCOMPARE(stored.counterFile, "/signs/lobby.ctw");
    QCOMPARE(stored.automodeFile, "None");
    QCOMPARE(stored.toneType, 3);
    QCOMPARE(stored.tuneFile, "/signs/chime.tun");
    QVERIFY(!editor.sheet->choices().extendedMemory);

    // Custom Tone takes Duration and Repeat and drops the tune file.
    Editor custom;
    custom.open(siteAt(3));
    custom.clickTab(SignInfoPage);
    QVERIFY(!custom.find<QLineEdit>("toneDuration")->isEnabled());
    custom.click("toneCustom");
    QVERIFY(custom.find<QLineEdit>("toneDuration")->isEnabled());
    custom.type("toneDuration", u"9"_s);
    custom.type("toneRepeat", u"4"_s);
    custom.clickOk();
    QVERIFY(custom.accepted());
    QCOMPARE(custom.sheet->site().toneType, 4);
    QCOMPARE(custom.sheet->site().toneDuration, 9);
    QCOMPARE(custom.sheet->site().toneRepeat, 4);
    QCOMPARE(custom.sheet->site().tuneFile, "None");
}

void tst_SiteEditorSheet::incandescentHasNoSignFilesOrDimming()
{
    Editor editor;
    SiteInfo site = siteAt(2);
    site.automodeFile = "C:\\signs\\old.aut";
    site.toneType = 3;
    site.tuneFile = "C:\\signs\\chime.tun";
    site.dimOnTime = 120;
    site.dimOffTime = 36;
    editor.open(site);
    editor.clickTab(SignInfoPage);
    QCOMPARE(editor.find<QLineEdit>("automodeFile")->text(), u"None"_s);
    QVERIFY(!editor.find<QPushButton>("automodeFileButton")->isEnabled());
    QVERIFY(!editor.find<QRadioButton>("toneTuneFile")->isEnabled());
    QVERIFY(editor.find<QRadioButton>("toneNone")->isChecked());
    QCOMPARE(editor.find<QLineEdit>("tuneFile")->text(), u"None"_s);
    editor.clickTab(AdvancedPage);
    QCOMPARE(editor.currentPage(), int(AdvancedPage));
    for (const char *name : {"photocell", "brightness", "dimOnTime", "dimOffTime", "dimOffLabel"})
        QVERIFY2(!editor.find<QWidget>(name)->isEnabled(), name);
}

void tst_SiteEditorSheet::emptyAddressListBecomesZeroZeroOnce()
{
    Editor editor;
    editor.open(siteAt(0));
    editor.clickTab(SignInfoPage);
    editor.type("addressList", QString());
    editor.clickOk();
    QVERIFY(!editor.accepted());
    QCOMPARE(editor.messages(), QStringList{u"The Address List is invalid."_s});
    QCOMPARE(editor.find<QLineEdit>("addressList")->text(), u"00"_s);
    editor.clickOk();
    QVERIFY(editor.accepted());
    QCOMPARE(editor.sheet->site().addressList, "00");
    QCOMPARE(editor.messages().size(), 1);
}

void tst_SiteEditorSheet::groupInfoJoinsLeavesAndCreates()
{
    Editor editor;
    SiteInfo site = siteAt(0);
    site.joinGroup("East");
    editor.open(site);
    editor.clickTab(GroupInfoPage);
    QCOMPARE(editor.currentPage(), int(GroupInfoPage));
    QCOMPARE(editor.find<QListWidget>("availableGroups")->count(), 2);

    editor.click("joinGroup");
    QCOMPARE(editor.messages(),
             QStringList{u"You must first select a group or groups from\r\nthe list of available groups."_s});
    editor.selectInList("availableGroups", u"North"_s);
    editor.click("joinGroup");
    editor.selectInList("joinedGroups", u"East"_s);
    editor.click("leaveGroup");
    editor.createdGroups = {CreatedGroup{u"Central"_s, true}, CreatedGroup{u"north"_s, true}};
    editor.click("newGroup");
    editor.click("newGroup");
    QCOMPARE(editor.messages().last(), u"The group north already exists."_s);
    QCOMPARE(editor.prompter.messages.last().icon, platform::Prompter::Icon::Information);
    QCOMPARE(editor.rows("joinedGroups"), QStringList({u"Central"_s, u"North"_s}));
    editor.clickOk();

    QVERIFY(editor.accepted());
    QCOMPARE(editor.sheet->site().groups, QList<QByteArray>({"Central", "North"}));
    QCOMPARE(editor.profileGroups(), QStringList({u"Central"_s, u"East"_s, u"North"_s}));
}

void tst_SiteEditorSheet::cancelKeepsTheGroupListAsItWas()
{
    Editor editor;
    editor.open(siteAt(0));
    editor.clickTab(GroupInfoPage);
    editor.createdGroups = {CreatedGroup{u"Central"_s, true}};
    editor.click("newGroup");
    editor.click("cancelButton");
    QCOMPARE(editor.sheet->result(), int(QDialog::Rejected));
    QCOMPARE(editor.profileGroups(), QStringList({u"North"_s, u"East"_s}));
}

void tst_SiteEditorSheet::advancedTypedIntoTheRecord()
{
    Editor editor;
    editor.open(siteAt(4));
    editor.clickTab(AdvancedPage);
    QCOMPARE(editor.find<QComboBox>("temperature")->currentText(), u"N/A"_s);
    QVERIFY(!editor.find<QComboBox>("sendAfter")->isEnabled());
    QVERIFY(!editor.find<QComboBox>("dimOffTime")->isEnabled());
    QVERIFY(!editor.find<QLineEdit>("memoryConfig")->isEnabled());

    editor.choose("timeZone", u"+02:00"_s);
    editor.choose("temperature", u"-3"_s);
    editor.check("useSendTimes");
    editor.choose("sendAfter", u"06:00 AM"_s);
    editor.choose("sendBefore", u"10:00 PM"_s);
    editor.check("photocell");
    editor.choose("brightness", u"75"_s);
    editor.choose("dimOnTime", u"08:00 PM"_s);
    QVERIFY(editor.find<QComboBox>("dimOffTime")->isEnabled());
    editor.choose("dimOffTime", u"06:00 AM"_s);
    editor.check("fixedPartitions");
    QVERIFY(editor.find<QLineEdit>("memoryConfig")->isEnabled());
    editor.type("keyboardFileSize", u"400"_s);
    editor.type("memoryConfig", u"BAL0100FF00"_s);
    editor.clickOk();

    QVERIFY(editor.accepted());
    const SiteInfo &stored = editor.sheet->site();
    QCOMPARE(stored.timeZone, 14);
    QCOMPARE(stored.temperatureOffset, "-3");
    QCOMPARE(stored.useSendTimes, 1);
    QCOMPARE(stored.sendAfter, 6);
    QCOMPARE(stored.sendBefore, 22);
    QCOMPARE(stored.photocell, 0);
    QCOMPARE(stored.brightness, 6);
    QCOMPARE(stored.dimOnTime, 120);
    QCOMPARE(stored.dimOffTime, 36);
    QCOMPARE(stored.keyboardFileSize, 400);
    QCOMPARE(stored.memoryConfig, "BAL0100FF00");
    QVERIFY(editor.sheet->choices().memoryConfigInUse);
    QVERIFY(editor.sheet->choices().useSendTimes);
    QVERIFY(!editor.sheet->choices().tickerSite);
}

void tst_SiteEditorSheet::tickerSiteFixesTheConfiguration()
{
    Editor editor;
    SiteInfo site = siteAt(3);
    site.keyboardFileSize = 300;
    site.memoryConfig = "AAU0100FF00";
    editor.open(site);
    editor.clickTab(AdvancedPage);
    QVERIFY(editor.find<QCheckBox>("fixedPartitions")->isChecked());
    editor.check("tickerSite");
    for (const char *name : {"fixedPartitions", "stringsUpper", "stringsLower", "stringsDigits"})
        QVERIFY2(!editor.find<QCheckBox>(name)->isEnabled(), name);
    QVERIFY(editor.find<QCheckBox>("stringsUpper")->isChecked());
    QVERIFY(editor.find<QCheckBox>("stringsLower")->isChecked());
    QVERIFY(!editor.find<QCheckBox>("stringsDigits")->isChecked());
    QCOMPARE(editor.find<QLineEdit>("keyboardFileSize")->text(), u"10"_s);
    const QString configuration = editor.find<QLineEdit>("memoryConfig")->text();
    QCOMPARE(configuration.size(), 572);
    QVERIFY(configuration.startsWith(u"ABL00500000BBL00500000"_s));
    editor.clickOk();

    QVERIFY(editor.accepted());
    QVERIFY(editor.sheet->choices().tickerSite);
    QVERIFY(editor.sheet->choices().memoryConfigInUse);
    QCOMPARE(editor.sheet->site().keyboardFileSize, 10);
    QCOMPARE(editor.sheet->site().memoryConfig.size(), 572);
}

void tst_SiteEditorSheet::okRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::function<void(Editor &)>>("act");

    QTest::newRow("blank site name") << int(SiteInfoPage) << u"Site Name cannot be left blank."_s
                                     << std::function<void(Editor &)>([](Editor &e) { e.type("siteName", {}); });
    QTest::newRow("quote in site name") << int(SiteInfoPage) << u"Site Name cannot contain a double quote (\")."_s
                                        << std::function<void(Editor &)>(
                                               [](Editor &e) { e.type("siteName", u"The \"Big\" One"_s); });
    QTest::newRow("name of another site")
        << int(SiteInfoPage) << u"A site name using FOYER already exists.\r\nPlease enter a new name."_s
        << std::function<void(Editor &)>([](Editor &e) { e.type("siteName", u"FOYER"_s); });
    QTest::newRow("modem without phone number")
        << int(SiteInfoPage) << u"Phone Number cannot be left blank."_s
        << std::function<void(Editor &)>([](Editor &e) { e.choose("device", u"Dial-up"_s); });
    QTest::newRow("addresses beyond 50")
        << int(SignInfoPage) << u"The Address List is invalid.\r\n\r\nIt names more than 50 sign addresses."_s
        << std::function<void(Editor &)>([](Editor &e) {
               e.clickTab(SignInfoPage);
               e.type("addressList", u"00-FFH"_s);
           });
    QTest::newRow("custom tone too long")
        << int(SignInfoPage)
        << u"The Custom Beep parameters must be within these ranges:\r\n\r\nDuration 1-15\r\nFrequency 1-254\r\nRepeat 0-15"_s
        << std::function<void(Editor &)>([](Editor &e) {
               e.clickTab(SignInfoPage);
               e.click("toneCustom");
               e.type("toneDuration", u"16"_s);
           });
    QTest::newRow("dim on without dim off")
        << int(AdvancedPage) << u"A Dim Off Time must be chosen, or Dim On Time set to Never."_s
        << std::function<void(Editor &)>([](Editor &e) {
               e.clickTab(AdvancedPage);
               e.choose("dimOnTime", u"08:00 PM"_s);
           });
    QTest::newRow("keyboard file size too small")
        << int(AdvancedPage) << u"Please enter an integer between 10 and 8000."_s
        << std::function<void(Editor &)>([](Editor &e) {
               e.clickTab(AdvancedPage);
               e.check("fixedPartitions");
               e.type("keyboardFileSize", u"9"_s);
           });
    QTest::newRow("memory configuration invalid")
        << int(AdvancedPage)
        << u"Your memory configuration string is invalid.\r\nRefer to your communications protocol for the proper format."_s
        << std::function<void(Editor &)>([](Editor &e) {
               e.clickTab(AdvancedPage);
               e.check("fixedPartitions");
               e.type("memoryConfig", u"ADU0100FF00"_s);
           });
}

void tst_SiteEditorSheet::okRefused()
{
    QFETCH(int, page);
    QFETCH(QString, message);
    QFETCH(std::function<void(Editor &)>, act);
    Editor editor;
    editor.open(siteAt(3), false, QList<SiteListEntry>{{"Lobby", {}, 0, 3}, {"Foyer", {}, 0, 3}});
    act(editor);
    QCOMPARE(editor.messages(), QStringList());
    editor.clickOk();
    QVERIFY(!editor.accepted());
    QVERIFY(editor.sheet->isVisible());
    QCOMPARE(editor.messages(), QStringList{message});
    QCOMPARE(editor.prompter.messages.first().icon, platform::Prompter::Icon::Exclamation);
    QCOMPARE(editor.currentPage(), page);
}

void tst_SiteEditorSheet::leavingAPageChecksIt()
{
    Editor editor;
    editor.open(siteAt(3));
    editor.type("siteName", QString());
    editor.clickTab(AdvancedPage);
    QCOMPARE(editor.currentPage(), int(SiteInfoPage));
    QCOMPARE(editor.messages(), QStringList{u"Site Name cannot be left blank."_s});
    editor.type("siteName", u"Lobby"_s);
    editor.clickTab(AdvancedPage);
    QCOMPARE(editor.currentPage(), int(AdvancedPage));
    QCOMPARE(editor.messages().size(), 1);
}

void tst_SiteEditorSheet::helpGoesToTheMainWindow()
{
    Editor editor;
    editor.open(siteAt(0));
    editor.click("helpButton");
    QCOMPARE(editor.helpAsked, 1);
    QVERIFY(editor.sheet->isVisible());
}

QTEST_MAIN(tst_SiteEditorSheet)
#include "tst_SiteEditorSheet.moc"
