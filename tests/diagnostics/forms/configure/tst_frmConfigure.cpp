#include "tests/diagnostics/read/ReadBench.h"

#include "diagnostics/forms/configure/ConfigureGroups.h"
#include "diagnostics/forms/configure/frmConfigure.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/configure/ConfigureControls.h"
#include "diagnostics/configure/ConfigureDispatch.h"
#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsLog.h"

#include "tests/fixtures/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace diagnostics;
using diagnostics::forms::frmConfigure;
using platform::Prompter;

namespace {

const QString NothingSelected = QStringLiteral("You do not have any configure commands selected.");
const QString ColorTableQuestion =
    QStringLiteral("Have you installed the appropriate CustomColorTable.ini file from Quenlow?  If so, click Yes.");
const QString Before = QStringLiteral("9.9999999");
const QStringList ColorValueNames = {u"txtXR(0)"_qs, u"txtYR(0)"_qs, u"txtZR(0)"_qs, u"txtXG(0)"_qs, u"txtYG(0)"_qs,
                                     u"txtZG(0)"_qs, u"txtXB(0)"_qs, u"txtYB(0)"_qs, u"txtZB(0)"_qs};

QByteArray statusLines(const QByteArrayList &texts)
{
    QByteArray joined;
    for (const QByteArray &text : texts)
        joined += "\r\n" + text + "\r\n";
    return joined;
}

// A run's heading and lines as the status box holds them.
QByteArray transcript(const QByteArray &title, const QByteArrayList &texts)
{
    return QByteArray(78, '-') + "\r\n" + statusLines(QByteArrayList{title} + texts);
}

const QByteArray MilitaryBroadcast = transcript("Set Time Format", {"All signs time format set to 24-hour (military)",
                                                                    "Can not read back the broadcast to all addresses.",
                                                                    "Done"});

// A serial bench with sign 01 on the line, the daily log started and the main window's
// buttons counted; the configure dialog opens over it, shown.
struct Bench {
    ReadBench read;
    fixtures::ScriptedPrompter &prompter = read.services.prompter;
    int &mainButtonsEnabled = read.services.mainButtons.enabled;

    Bench()
    {
        read.useSerial();
        StartDailyLog(read.context);
        read.sign.setRegister("01", "'", "S");
    }

    void storeSignModel(const QString &model)
    {
        settings::Write(read.services.settings, settings::section::AppSettings, settings::key::SignModel, model);
    }
    void writeColorTable(const QByteArray &contents)
    {
        QDir().mkpath(read.services.folders.install());
        QFile file(QDir(read.services.folders.install()).filePath(u"CustomColorTable.ini"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArrayList sent() const
    {
        QByteArrayList packets;
        for (const fixtures::ReceivedPacket &packet : read.sign.packets())
            packets.append(packet.address + ' ' + packet.command());
        return packets;
    }
    QByteArray log() const
    {
        QFile file(read.globals.gLogFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int logEntries() const { return int(log().count(read.globals.gTodaysDate.toLatin1() + ' ')); }
    QStringList shownMessages() const
    {
        QStringList texts;
        for (const auto &shown : prompter.messages)
            texts.append(shown.text);
        return texts;
    }
};

// The dialog as the technician sees it.
struct Window {
    frmConfigure window;

    explicit Window(Bench &bench, std::function<void()> selectAddresses = {})
        : window(bench.read.context, nullptr, std::move(selectAddresses))
    {
        window.show();
    }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return fixtures::control<T>(window, name);
    }
    QRadioButton *option(const QString &name) const { return find<QRadioButton>(name); }
    QCheckBox *check(const QString &name) const { return find<QCheckBox>(name); }
    QComboBox *list(const QString &name) const { return find<QComboBox>(name); }
    QLineEdit *box(const QString &name) const { return find<QLineEdit>(name); }
    QString label(const QString &name) const { return find<QLabel>(name)->text(); }
    QTabWidget *tabs() const { return find<QTabWidget>(u"SSTab1"_qs); }
    bool enabled(const QString &name) const { return find(name)->isEnabled(); }

    void showTab(int tab) { tabs()->setCurrentIndex(tab); }
    // Chooses a command on its tab, as a click does.
    void choose(int tab, const QString &option)
    {
        showTab(tab);
        this->option(option)->click();
    }
    void press(const QString &button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    QByteArray status() const { return window.statusBox().text(); }
    QStringList selectedOptions() const
    {
        QStringList selected;
        for (const QRadioButton *option : window.findChildren<QRadioButton *>()) {
            if (option->isChecked())
                selected.append(option->objectName());
        }
        return selected;
    }
    // Sends Set Time Format with "24-hour (military)" to every sign.
    void sendMilitaryTimeFormat(Bench &bench)
    {
        bench.read.selectAll();
        choose(0, u"optTimeFormat"_qs);
        list(u"cboTimeFormat"_qs)->setCurrentIndex(1);
        press(u"cmdSend"_qs);
    }
};

const QStringList SubOptions = {u"optCurrentDate"_qs, u"optCurrentTime"_qs};
const QStringList UnitBoxes = {u"chkUnitSize"_qs, u"chkSerialAdrs"_qs, u"chkRunMode"_qs,
                               u"chkSerialData"_qs, u"chkUnitConfig"_qs, u"chkResettoDip"_qs};

QString member(const QString &name, int index)
{
    return ControlName(name.toLatin1().constData(), index);
}

} // namespace

class tst_frmConfigure : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void listsAfterLoad_data();
    void listsAfterLoad();
    void everyControlShowsOnItsTabWithoutOverlap();
    void firstTabFromSignModel_data();
    void firstTabFromSignModel();
    void tabChangeClearsTheOtherTabs_data();
    void tabChangeClearsTheOtherTabs();
    void tabChangeResetsReconfigureUnit();
    void tabChangeEmptiesTheCustomColorValues();
    void tabChangeDeselectsEthernetButLeavesItsBoxes();
    void choosingACommandSwitchesOffTheOthersOfItsTab();
    void dateBoxFollowsItsSubOption();
    void selectAddressFollowsTheCommand();
    void resetToDipSwitchesTheOtherRegisters_data();
    void resetToDipSwitchesTheOtherRegisters();
    void digitListsShowTheirAddress();
    void colorValueKeyFilter_data();
    void colorValueKeyFilter();
    void temperatureKeyFilter();
    void customColorTable_data();
    void customColorTable();
    void customColorTableRefusedLeavesThePreviousInputs();
    void closeLogsTheStatusBox_data();
    void closeLogsTheStatusBox();
    void sendRunsTheChosenCommand();
    void sendWithNothingSelected();
    void restartWaitThroughTheDialog();
    void closeDuringARunIsAStop();
    void optionChosenDuringARunLeavesTheButtonsToTheRun();
    void selectAddressOpensTheAddressDialog();
};

void tst_frmConfigure::controls()
{
    Bench bench;
    Window w(bench);
    QCOMPARE(w.window.windowTitle(), u"Configure Sign"_qs);
    QCOMPARE(w.window.objectName(), u"frmConfigure"_qs);
    const QStringList captions = {u"A&ll Signs"_qs,      u"Elderl&ine"_qs,        u"&8300"_qs,
                                  u"8&300 Advanced"_qs, u"&Wexmoor/ Kelvane"_qs, u"Wex/Kel Ad&vanced"_qs};
    QCOMPARE(w.tabs()->count(), captions.size());
    for (int tab = 0; tab < captions.size(); ++tab)
        QCOMPARE(w.tabs()->tabText(tab), captions[tab]);
    QCOMPARE(w.label(u"lblAdvanced(0)"_qs),
             u"These commands will only work on 7100, 7300, 8100, and Korvella Elderline sign models."_qs);
    QCOMPARE(w.label(u"lbl4415Advanced"_qs), u"These commands will only work on Wexmoor and Kelvane sign models."_qs);
    QVERIFY(w.find<QLabel>(u"lblAll"_qs)->font().bold());

    QCOMPARE(w.option(u"optSetTime"_qs)->toolTip(), u"E "_qs);
    QCOMPARE(w.option(u"optSetLightAdrs(1)"_qs)->text(), u"Set L&ight Sensor Serial Address"_qs);
    QCOMPARE(w.option(u"optSetLightAdrs(1)"_qs)->toolTip(), u"EU7LxxE7"_qs);
    QVERIFY(w.option(u"optSS_SN"_qs)->toolTip().isEmpty());
    QCOMPARE(w.check(u"chkEthernetW5"_qs)->toolTip(), u"W5 uses upper case versions of Ethernet commands"_qs);
    QCOMPARE(w.check(u"chkResettoDip(0)"_qs)->text(), u"Reset to DIP Configuration"_qs);
    QCOMPARE(w.check(u"chkResettoDip(2)"_qs)->text(), u"Reset to Default"_qs);
    QCOMPARE(w.check(u"chkSerialData(1)"_qs)->toolTip(), u"EU4"_qs);
    QCOMPARE(w.label(u"lblMasterSlave(0)"_qs), u"Master/Slave:"_qs);
    QCOMPARE(w.label(u"lblMasterSlave(1)"_qs), u"Master/Slave/ Secondary Master:"_qs);
    QCOMPARE(w.find<QGroupBox>(u"frmSS_SN"_qs)->title(), u"Sign SN (Limit 20 chars)"_qs);
    // Clear Run File Time has no Elderline member; the colour tables stand on the 8300 Advanced tab only.
    QVERIFY(!w.window.findChild<QWidget *>(u"optClearRunFileTime(0)"_qs));
    QVERIFY(w.window.findChild<QWidget *>(u"optClearRunFileTime(2)"_qs));
    QVERIFY(!w.window.findChild<QWidget *>(u"optSetCustomColorTable(1)"_qs));

    struct Box {
        const char *name;
        const char *text;
        int maxLength;
    };
    for (const Box &box : {Box{"txtOtherDate", "mm-dd-yy", 8}, Box{"txtOtherTime", "hh:mm ", 6},
                           Box{"txtTemp(1)", "+075", 4}, Box{"txtColumnSize(2)", "", 4}, Box{"txSS_SN", "", 20},
                           Box{"txtZB(0)", "", 9}, Box{"txEther_IP", "10.11.11.254", 32767},
                           Box{"txEther_Subnet", "255.255.0.0", 32767}, Box{"txEther_Gateway", "0.0.0.0", 32767},
                           Box{"txEther_MAC", "00-00-00-00-00-00", 32767}, Box{"txEtherPort_UDP", "", 32767}}) {
        QLineEdit *edit = w.box(QString::fromLatin1(box.name));
        QCOMPARE(edit->text(), QString::fromLatin1(box.text));
        QCOMPARE(edit->maxLength(), box.maxLength);
    }

    // Every command can be chosen and none is; every input waits for its command.
    QVERIFY(w.selectedOptions() == SubOptions);
    for (const char *option : {"optSetDate", "optSetUnit(0)", "optSetIp", "optSetCustomColorTable(0)"})
        QVERIFY(w.enabled(QString::fromLatin1(option)));
    for (const char *input : {"fraSetDate", "cboTimeFormat", "cboDimOn", "fraChangeAdrs", "fraSetUnit(1)",
                              "chkLightSensorOn(2)", "txtTemp(0)", "cboSignAdrs1(1)", "cboColorTable(0)",
                              "txtXR(0)", "txEther_IP", "txSS_SN"})
        QVERIFY2(!w.enabled(QString::fromLatin1(input)), input);
    QVERIFY(w.check(u"chkLightSensorOn(1)"_qs)->isChecked());
    for (const char *button : {"cmdSelectAddress", "cmdSend", "cmdStop", "cmdClose"})
        QVERIFY(w.enabled(QString::fromLatin1(button)));
    QCOMPARE(w.find<QPushButton>(u"cmdSelectAddress"_qs)->text(), u"Select &Address"_qs);
    QCOMPARE(w.find<QPushButton>(u"cmdStop"_qs)->text(), u"S&top"_qs);
    QCOMPARE(w.find<QGroupBox>(u"fraStatus"_qs)->title(), u"Status:"_qs);
    QVERIFY(w.label(u"lblStatus"_qs).isEmpty());
}

void tst_frmConfigure::listsAfterLoad_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("last");
    QTest::newRow("serial data, Elderline") << u"cboSerialData(0)"_qs << 13 << 7 << u"9600 (8N1)"_qs
                                            << u"38400 (7E2)"_qs;
    QTest::newRow("serial data, 8300") << u"cboSerialData(1)"_qs << 12 << 6 << u"9600 (8N1)"_qs << u"38400 (7E2)"_qs;
    QTest::newRow("serial data, Wexmoor/Kelvane") << u"cboSerialData(2)"_qs << 12 << 6 << u"9600 (8N1)"_qs
                                                  << u"38400 (7E2)"_qs;
    QTest::newRow("master/slave, Elderline") << u"cboMasterSlave(0)"_qs << 2 << -1 << QString() << u"Slave"_qs;
    QTest::newRow("master/slave, 8300") << u"cboMasterSlave(1)"_qs << 3 << -1 << QString() << u"2ndary Master"_qs;
    QTest::newRow("master/slave, Wexmoor/Kelvane") << u"cboMasterSlave(2)"_qs << 3 << -1 << QString()
                                                   << u"2ndary Master"_qs;
    QTest::newRow("test mode, Elderline") << u"cboRunMode(0)"_qs << 5 << 0 << u"Run Normally"_qs
                                          << u"Temperature Test Mode"_qs;
    QTest::newRow("test mode, 8300") << u"cboRunMode(1)"_qs << 7 << 0 << u"Run Normally"_qs << u"Test Cluster"_qs;
    QTest::newRow("demo message") << u"cboDemoMsg(2)"_qs << 2 << 1 << u"On"_qs << u"On"_qs;
    QTest::newRow("clear memory") << u"cboClearMemory(1)"_qs << 2 << 0 << u"No"_qs << u"Yes"_qs;
    QTest::newRow("colour") << u"cboColor(0)"_qs << 2 << 0 << u"Mono"_qs << u"Color"_qs;
    QTest::newRow("idle mode of the unit") << u"cboIdleMode(2)"_qs << 2 << 0 << u"On"_qs << u"Off"_qs;
    QTest::newRow("driver height") << u"cboDriverHeight(0)"_qs << 2 << 0 << u"8 High"_qs << u"16 High"_qs;
    QTest::newRow("idle mode") << u"cboIdleModeOn(1)"_qs << 2 << 0 << u"On"_qs << u"Off"_qs;
    QTest::newRow("serial address digit") << u"cboSecondAdrsDigit(2)"_qs << 16 << 0 << u"0"_qs << u"F"_qs;
    QTest::newRow("light sensor digit") << u"cboLSDesiredDigit2(1)"_qs << 16 << 0 << u"0"_qs << u"F"_qs;
    QTest::newRow("sign address digit") << u"cboCrntAdrsFirstDigit"_qs << 16 << -1 << QString() << u"F"_qs;
    QTest::newRow("time format") << u"cboTimeFormat"_qs << 3 << -1 << QString() << u"24-hour (true military)"_qs;
    QTest::newRow("dim on") << u"cboDimOn"_qs << 146 << -1 << QString() << u"Never"_qs;
    QTest::newRow("dim off") << u"cboDimOff"_qs << 144 << -1 << QString() << u"11:50 PM"_qs;
    QTest::newRow("brightness") << u"cboBrightnessLevel(0)"_qs << 8 << -1 << QString() << u"100%"_qs;
    QTest::newRow("temperature offset") << u"cboSetTempOffset(1)"_qs << 19 << -1 << QString() << u"9"_qs;
    QTest::newRow("colour correction") << u"cboColorCorrection(1)"_qs << 3 << -1 << QString()
                                       << u"Red Gamma color correction"_qs;
    QTest::newRow("unit type") << u"cboUnitType(0)"_qs << 3 << -1 << QString() << u"Secondary Master"_qs;
    QTest::newRow("colour table") << u"cboColorTable(0)"_qs << 4 << -1 << QString() << u"55 brightness combo"_qs;
}

void tst_frmConfigure::listsAfterLoad()
{
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(QString, last);
    Bench bench;
    Window w(bench);
    QComboBox *combo = w.list(list);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->count(), count);
    QCOMPARE(combo->currentIndex(), entry);
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(combo->itemText(count - 1), last);
}

// Every control of a tab shows on it, inside the window, and none covers another.
void tst_frmConfigure::everyControlShowsOnItsTabWithoutOverlap()
{
    Bench bench;
    Window w(bench);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(w.window.width() >= forms::px(10935) && w.window.height() >= forms::px(8295));
    for (int tab = 0; tab < w.tabs()->count(); ++tab) {
        w.showTab(tab);
        QWidget *page = w.tabs()->widget(tab);
        QCoreApplication::processEvents();
        QList<QWidget *> controls;
        for (QWidget *control : page->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"_qs))
                controls.append(control);
        }
        QVERIFY(controls.size() > 5);
        const auto placeOf = [page](const QWidget *control) {
            return QRect(control->mapTo(page, QPoint(0, 0)), control->size());
        };
        for (const QWidget *control : controls) {
            const QByteArray name = control->objectName().toLatin1();
            QVERIFY2(control->isVisibleTo(&w.window), name.constData());
            QVERIFY2(!control->size().isEmpty() && page->rect().contains(placeOf(control)), name.constData());
            // Wide enough for its own text.
            if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->wordWrap())
                QVERIFY2(control->width() >= label->minimumSizeHint().width(), name.constData());
            for (const QWidget *other : controls) {
                if (other == control || other->isAncestorOf(control) || control->isAncestorOf(other))
                    continue;
                QVERIFY2(!placeOf(control).intersects(placeOf(other)),
                         (name + " overlaps " + other->objectName().toLatin1()).constData());
            }
        }
    }
    if (!qEnvironmentVariableIsEmpty("TARSELINK_SCREENSHOTS")) {
        for (int tab = 0; tab < w.tabs()->count(); ++tab) {
            w.showTab(tab);
            QCoreApplication::processEvents();
            w.window.grab().save(QDir(QString::fromLocal8Bit(qgetenv("TARSELINK_SCREENSHOTS")))
                                     .filePath(QStringLiteral("frmConfigure-%1.png").arg(tab)));
        }
    }
}

void tst_frmConfigure::firstTabFromSignModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("tab");
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("Kelvane") << u"Korvella Kelvane sign"_qs << 4;
    QTest::newRow("Wexmoor") << u"Korvella Wexmoor sign"_qs << 4;
    QTest::newRow("Tintara") << u"Korvella Tintara (8300) sign"_qs << 2;
    QTest::newRow("Elderline") << u"Korvella Elderline Series sign"_qs << 1;
    QTest::newRow("other case") << u"korvella wexmoor sign"_qs << 0;
    QTest::newRow("without its last word") << u"Korvella Wexmoor"_qs << 0;
    QTest::newRow("another model") << u"Korvella Ardent sign"_qs << 0;
}

void tst_frmConfigure::firstTabFromSignModel()
{
    QFETCH(QString, model);
    QFETCH(int, tab);
    Bench bench;
    if (!model.isNull())
        bench.storeSignModel(model);
    bench.read.globals.gCancelFlag = true;
    bench.read.globals.gComPortError = true;
    Window w(bench);
    QCOMPARE(w.tabs()->currentIndex(), tab);
    QCOMPARE(w.selectedOptions(), SubOptions);
    QVERIFY(!w.enabled(member(u"fraSetUnit"_qs, 2)));
    QVERIFY(bench.prompter.messages.isEmpty());
    QVERIFY(!bench.read.globals.gCancelFlag);
    QVERIFY(!bench.read.globals.gComPortError);
}

void tst_frmConfigure::tabChangeClearsTheOtherTabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("moveTo");
    QTest::newRow("date") << 0 << u"optSetDate"_qs << QStringList{u"fraSetDate"_qs, u"optOtherDate"_qs} << 2;
    QTest::newRow("sign address, frame and displays")
        << 0 << u"optChangeAdrs"_qs
        << QStringList{u"fraChangeAdrs"_qs, u"cboDesiredAdrsScndDigit"_qs, u"lblcurrentadrs"_qs,
                       u"lblcurrentdesiredadrs"_qs}
        << 1;
    QTest::newRow("dim times") << 0 << u"optSetDimTime"_qs << QStringList{u"lblDimOff"_qs, u"cboDimOn"_qs} << 5;
    QTest::newRow("dimming level, 8300")
        << 2 << u"optSetDimLevel(1)"_qs << QStringList{u"cboBrightnessLevel(1)"_qs, u"chkLightSensorOn(1)"_qs} << 0;
    QTest::newRow("clear run file time") << 4 << u"optClearRunFileTime(2)"_qs << QStringList{} << 2;
    QTest::newRow("temperature, Wexmoor/Kelvane")
        << 4 << u"optHelioxTempOffset(2)"_qs << QStringList{u"txtTemp(2)"_qs} << 3;
    QTest::newRow("light sensor address, 8300 Advanced")
        << 3 << u"optSetLightAdrs(0)"_qs << QStringList{u"fraSetLightAdrs(0)"_qs, u"cboLSDesiredDigit2(0)"_qs} << 4;
    QTest::newRow("idle mode, Wexmoor/Kelvane advanced")
        << 5 << u"optIdleMode(1)"_qs << QStringList{u"cboIdleModeOn(1)"_qs} << 1;
    QTest::newRow("serial number") << 5 << u"optSS_SN"_qs << QStringList{} << 0;
}

// A tab change leaves no command of another tab chosen, and their inputs off.
void tst_frmConfigure::tabChangeClearsTheOtherTabs()
{
    QFETCH(int, tab);
    QFETCH(QString, option);
    QFETCH(QStringList, inputs);
    QFETCH(int, moveTo);
    Bench bench;
    Window w(bench);
    w.choose(tab, option);
    QVERIFY(w.option(option)->isChecked());
    for (const QString &input : inputs)
        QVERIFY(w.find(input)->isEnabled());
    w.showTab(moveTo);
    QVERIFY(!w.option(option)->isChecked());
    for (const QString &input : inputs)
        QVERIFY2(!w.find(input)->isEnabled(), qPrintable(input));
    w.showTab(tab); // coming back shows it still cleared
    QCOMPARE(w.selectedOptions(), SubOptions);
    QVERIFY(w.enabled(option));
}

void tst_frmConfigure::tabChangeResetsReconfigureUnit()
{
    Bench bench;
    Window w(bench);
    w.choose(1, u"optSetUnit(0)"_qs);
    w.check(u"chkUnitSize(0)"_qs)->click();
    QTest::keyClicks(w.box(u"txtColumnSize(0)"_qs), u"96"_qs);
    w.check(u"chkResettoDip(0)"_qs)->click();
    w.showTab(3);
    w.showTab(1);
    QVERIFY(!w.option(u"optSetUnit(0)"_qs)->isChecked());
    for (const QString &box : UnitBoxes) {
        QVERIFY(!w.check(member(box, 0))->isChecked());
        QVERIFY(!w.check(member(box, 0))->isEnabled());
    }
    QVERIFY(!w.enabled(u"fraSetUnit(0)"_qs));
    QVERIFY(!w.enabled(u"cboColor(0)"_qs));
    QCOMPARE(w.box(u"txtColumnSize(0)"_qs)->text(), u"96"_qs);
}

void tst_frmConfigure::tabChangeEmptiesTheCustomColorValues()
{
    Bench bench;
    bench.writeColorTable("-0.123456,0.1234567,2.2,3.3,4.4,5.5,6.6,7.7,8.8\r\n");
    Window w(bench);
    w.choose(3, u"optSetCustomColorTable(0)"_qs);
    QCOMPARE(w.box(u"txtXR(0)"_qs)->text(), u"-0.123456"_qs);
    w.showTab(0);
    for (const QString &name : ColorValueNames)
        QVERIFY(w.box(name)->text().isEmpty());
    QVERIFY(!w.option(u"optSetCustomColorTable(0)"_qs)->isChecked());
    QVERIFY(!w.enabled(u"fraCustomColorTable(0)"_qs));
}

// The Ethernet and serial-number commands are deselected as any other, so that no command of
// a tab not shown runs; their boxes, once used, stay usable.
void tst_frmConfigure::tabChangeDeselectsEthernetButLeavesItsBoxes()
{
    Bench bench;
    Window w(bench);
    w.choose(5, u"optSetIp"_qs);
    QVERIFY(w.enabled(u"txEther_Gateway"_qs));
    QVERIFY(!w.enabled(u"txEther_MAC"_qs));
    w.option(u"optIdleMode(1)"_qs)->click();
    QVERIFY(w.enabled(u"txEther_IP"_qs));
    QVERIFY(w.enabled(u"cboIdleModeOn(1)"_qs));
    w.showTab(0);
    QVERIFY(!w.option(u"optSetIp"_qs)->isChecked());
    QVERIFY(w.enabled(u"txEther_IP"_qs));
    w.press(u"cmdSend"_qs);
    QCOMPARE(bench.shownMessages(), QStringList{NothingSelected});
    QVERIFY(bench.sent().isEmpty());
    w.showTab(5);
    QVERIFY(w.enabled(u"txEther_Subnet"_qs));
}

void tst_frmConfigure::choosingACommandSwitchesOffTheOthersOfItsTab()
{
    Bench bench;
    Window w(bench);
    w.choose(2, u"optSetUnit(1)"_qs);
    w.check(u"chkUnitSize(1)"_qs)->click();
    QVERIFY(w.enabled(u"cboIdleMode(1)"_qs));
    w.option(u"optSetDimLevel(1)"_qs)->click();
    QVERIFY(!w.option(u"optSetUnit(1)"_qs)->isChecked());
    for (const QString &box : UnitBoxes) {
        QVERIFY(!w.check(member(box, 1))->isChecked());
        QVERIFY(!w.check(member(box, 1))->isEnabled());
    }
    QVERIFY(!w.enabled(u"fraSetUnit(1)"_qs));
    QVERIFY(w.enabled(u"cboBrightnessLevel(1)"_qs));

    w.option(u"optSetTempOffset(1)"_qs)->click();
    QVERIFY(!w.enabled(u"fraSetDimLevel(1)"_qs) && !w.enabled(u"chkLightSensorOn(1)"_qs));
    QVERIFY(w.enabled(u"cboSetTempOffset(1)"_qs));

    w.option(u"optSetUnit(1)"_qs)->click();
    QVERIFY(!w.enabled(u"cboSetTempOffset(1)"_qs));
    for (const QString &box : UnitBoxes) {
        QVERIFY(!w.check(member(box, 1))->isChecked());
        QVERIFY(w.check(member(box, 1))->isEnabled());
    }
    for (const char *input : {"txtRowSize(1)", "cboFirstAdrsDigit(1)", "cboRunMode(1)", "cboSerialData(1)",
                              "cboMasterSlave(1)", "cboIdleMode(1)", "cboDriverHeight(1)"})
        QVERIFY2(w.enabled(QString::fromLatin1(input)), input);
    // The other tabs' members are untouched by the choice.
    QVERIFY(!w.enabled(u"fraSetUnit(0)"_qs));

    // On an advanced tab, the same rule.
    w.choose(5, u"optSetColorCorrection(1)"_qs);
    QVERIFY(w.enabled(u"cboColorCorrection(1)"_qs));
    w.option(u"optClearFlash(1)"_qs)->click();
    QVERIFY(!w.enabled(u"cboColorCorrection(1)"_qs));
    QCOMPARE(w.selectedOptions(), SubOptions + QStringList{u"optClearFlash(1)"_qs});
}

void tst_frmConfigure::dateBoxFollowsItsSubOption()
{
    Bench bench;
    Window w(bench);
    w.choose(0, u"optSetDate"_qs);
    QVERIFY(!w.enabled(u"txtOtherDate"_qs));
    w.option(u"optOtherDate"_qs)->click();
    QVERIFY(w.enabled(u"txtOtherDate"_qs));
    QVERIFY(!w.option(u"optCurrentDate"_qs)->isChecked());
    w.option(u"optSetTime"_qs)->click();
    QVERIFY(!w.enabled(u"txtOtherDate"_qs) && !w.enabled(u"optOtherDate"_qs));
    QVERIFY(w.option(u"optCurrentTime"_qs)->isChecked());
    QVERIFY(!w.enabled(u"txtOtherTime"_qs));
    w.option(u"optSetDate"_qs)->click();
    QVERIFY(w.enabled(u"txtOtherDate"_qs));
    QVERIFY(w.option(u"optOtherDate"_qs)->isChecked());
    w.option(u"optCurrentDate"_qs)->click();
    QVERIFY(!w.enabled(u"txtOtherDate"_qs));
}

void tst_frmConfigure::selectAddressFollowsTheCommand()
{
    Bench bench;
    Window w(bench);
    w.choose(0, u"optChangeAdrs"_qs);
    QVERIFY(!w.enabled(u"cmdSelectAddress"_qs));
    QVERIFY(w.enabled(u"cmdSend"_qs));
    w.option(u"optSetDate"_qs)->click();
    QVERIFY(w.enabled(u"cmdSelectAddress"_qs));

    w.choose(0, u"optChangeAdrs"_qs);
    w.showTab(1); // the tab change leaves the button as it was
    QVERIFY(!w.enabled(u"cmdSelectAddress"_qs));
    w.option(u"optSetTempOffset(0)"_qs)->click();
    QVERIFY(w.enabled(u"cmdSelectAddress"_qs));

    w.choose(5, u"optSetLightAdrs(1)"_qs);
    QVERIFY(!w.enabled(u"cmdSelectAddress"_qs));
    w.option(u"optSetMAC"_qs)->click(); // the Ethernet commands leave it alone
    QVERIFY(!w.enabled(u"cmdSelectAddress"_qs));
    QVERIFY(w.enabled(u"txEther_MAC"_qs));
    w.option(u"optLightSensorReset(1)"_qs)->click();
    QVERIFY(w.enabled(u"cmdSelectAddress"_qs));
    QVERIFY(!w.enabled(u"cboSignAdrs2(1)"_qs));
}

void tst_frmConfigure::resetToDipSwitchesTheOtherRegisters_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("ownOption");
    QTest::newRow("Elderline") << 1 << 0 << u"cboColor"_qs;
    QTest::newRow("Wexmoor/Kelvane") << 4 << 2 << u"cboIdleMode"_qs;
}

void tst_frmConfigure::resetToDipSwitchesTheOtherRegisters()
{
    QFETCH(int, tab);
    QFETCH(int, index);
    QFETCH(QString, ownOption);
    Bench bench;
    Window w(bench);
    w.choose(tab, member(u"optSetUnit"_qs, index));
    w.check(member(u"chkRunMode"_qs, index))->click();
    QCheckBox *reset = w.check(member(u"chkResettoDip"_qs, index));
    reset->click();
    for (const QString &box : UnitBoxes.mid(0, 5)) {
        QVERIFY(!w.check(member(box, index))->isChecked());
        QVERIFY(!w.check(member(box, index))->isEnabled());
    }
    for (const QString &input : {member(ownOption, index), member(u"cboRunMode"_qs, index),
                                 member(u"txtColumnSize"_qs, index), member(u"lblDriverHeight"_qs, index)})
        QVERIFY2(!w.enabled(input), qPrintable(input));
    QVERIFY(reset->isEnabled() && w.enabled(member(u"fraSetUnit"_qs, index)));

    reset->click();
    for (const QString &box : UnitBoxes.mid(0, 5)) {
        QVERIFY(!w.check(member(box, index))->isChecked());
        QVERIFY(w.check(member(box, index))->isEnabled());
    }
    QVERIFY(w.enabled(member(ownOption, index)));
    QVERIFY(w.enabled(member(u"cboSecondAdrsDigit"_qs, index)));
}

void tst_frmConfigure::digitListsShowTheirAddress()
{
    Bench bench;
    Window w(bench);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(w.label(member(u"lblSelectedAdrs"_qs, index)), u"Currently Selected:  00"_qs);
    for (const char *display : {"Label7(0)", "Label8(1)", "lblSelectedSignAdrs(1)", "lblcurrentadrs"})
        QCOMPARE(w.label(QString::fromLatin1(display)), u"00"_qs);

    w.choose(0, u"optChangeAdrs"_qs);
    w.list(u"cboCrntAdrsFirstDigit"_qs)->setCurrentIndex(3);
    QCOMPARE(w.label(u"lblcurrentadrs"_qs), u"3"_qs);
    w.list(u"cboCrntAdrsSecondDigit"_qs)->setCurrentIndex(10);
    QCOMPARE(w.label(u"lblcurrentadrs"_qs), u"3A"_qs);
    QCOMPARE(w.label(u"lblcurrentdesiredadrs"_qs), u"00"_qs);

    w.choose(4, u"optSetUnit(2)"_qs);
    w.list(u"cboFirstAdrsDigit(2)"_qs)->setCurrentIndex(1);
    w.list(u"cboSecondAdrsDigit(2)"_qs)->setCurrentIndex(15);
    QCOMPARE(w.label(u"lblSelectedAdrs(2)"_qs), u"Currently Selected:  1F"_qs);
    QCOMPARE(w.label(u"lblSelectedAdrs(1)"_qs), u"Currently Selected:  00"_qs);

    w.choose(3, u"optSetLightAdrs(0)"_qs);
    w.list(u"cboLSDesiredDigit1(0)"_qs)->setCurrentIndex(12);
    QCOMPARE(w.label(u"Label8(0)"_qs), u"C0"_qs);
    QCOMPARE(w.label(u"Label8(1)"_qs), u"00"_qs);
}

void tst_frmConfigure::colorValueKeyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("minus, zero, point, five") << u"-0.5"_qs << u"-0.5"_qs;
    QTest::newRow("order not judged") << u"5-."_qs << u"5-."_qs;
    QTest::newRow("letters, plus, comma, blank") << u"a+1, b2"_qs << u"12"_qs;
    QTest::newRow("longer than nine") << u"0.123456789"_qs << u"0.1234567"_qs;
}

void tst_frmConfigure::colorValueKeyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Bench bench;
    Window w(bench);
    w.choose(3, u"optSetCustomColorTable(0)"_qs); // no file: nothing chosen, the box stays empty
    QLineEdit *box = w.box(u"txtYG(0)"_qs);
    // The dialog never lets the technician type the values; where a box is usable, its
    // filter holds.
    w.find(u"fraCustomColorTable(0)"_qs)->setEnabled(true);
    box->setEnabled(true);
    box->setFocus();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), kept);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), kept.chopped(1));
}

// The temperature box takes a sign and digits only, whatever else is typed.
void tst_frmConfigure::temperatureKeyFilter()
{
    Bench bench;
    Window w(bench);
    w.choose(2, member(u"optHelioxTempOffset"_qs, 1));
    QLineEdit *box = w.box(member(u"txtTemp"_qs, 1));
    box->clear();
    QTest::keyClicks(box, u"-a1 2.x3"_qs);
    QCOMPARE(box->text(), u"-123"_qs);
}

void tst_frmConfigure::customColorTable_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("failure"); // the box after the question, if any
    // Every box holds Before when the option is clicked.
    const QStringList loaded = {u"-0.123456"_qs, u"0.1234567"_qs, u"1.2345678"_qs, u"-1.234567"_qs, u"2.3456789"_qs,
                                u"-2.345678"_qs, u"3.4567890"_qs, u"-3.456789"_qs, u"4.5678901"_qs};
    const QByteArray nineLines = "-0.123456\r\n0.1234567\r\n1.2345678\r\n-1.234567\r\n2.3456789\r\n-2.345678\r\n"
                                 "3.4567890\r\n-3.456789\r\n4.5678901\r\n";
    QTest::newRow("Yes, one a line") << true << nineLines << Prompter::Answer::Yes << loaded << QString();
    QTest::newRow("Yes, on one line, quoted, cut to nine")
        << true << QByteArray("-0.123456, \"0.1234567\",1.23456789,-1.234567,2.3456789,-2.345678,3.4567890,"
                                    "-3.456789,4.5678901,9.9999999\n")
        << Prompter::Answer::Yes
        << QStringList{u"-0.123456"_qs, u"0.1234567"_qs, u"1.2345678"_qs, u"-1.234567"_qs, u"2.3456789"_qs,
                       u"-2.345678"_qs, u"3.4567890"_qs, u"-3.456789"_qs, u"4.5678901"_qs}
        << QString();
    QTest::newRow("No") << true << nineLines << Prompter::Answer::No << QStringList(9, Before) << QString();
    QTest::newRow("missing file") << false << QByteArray() << Prompter::Answer::Yes
                                  << QStringList(9, Before)
                                  << u"53\r\nCustomColorTable.ini file not found.\r\n\r\n"
                                     "Generated in: frmConfigure, ReadInIniFile function"_qs;
    QTest::newRow("seven items, a blank line among them")
        << true << QByteArray("1.1\r\n2.2\r\n\r\n4.4,5.5\r\n6.6,7.7\r\n")
        << Prompter::Answer::Yes
        << QStringList{u"1.1"_qs, u"2.2"_qs, QString(), u"4.4"_qs, u"5.5"_qs, u"6.6"_qs, u"7.7"_qs, Before, Before}
        << u"62\r\nInput past end of file\r\n\r\nGenerated in: frmConfigure, ReadInIniFile function"_qs;
}

void tst_frmConfigure::customColorTable()
{
    QFETCH(bool, installed);
    QFETCH(QByteArray, file);
    QFETCH(Prompter::Answer, answer);
    QFETCH(QStringList, values);
    QFETCH(QString, failure);
    Bench bench;
    if (installed)
        bench.writeColorTable(file);
    Window w(bench);
    w.choose(3, u"optSetLightAdrs(0)"_qs);
    QVERIFY(!w.enabled(u"cmdSelectAddress"_qs));
    for (const QString &box : ColorValueNames)
        w.box(box)->setText(Before);
    bench.prompter.answers.enqueue(answer);
    w.option(u"optSetCustomColorTable(0)"_qs)->click();

    QStringList expected{ColorTableQuestion};
    if (!failure.isEmpty())
        expected.append(failure);
    QCOMPARE(bench.shownMessages(), expected);
    QCOMPARE(bench.prompter.messages.first().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(bench.prompter.messages.first().icon, Prompter::Icon::None);
    if (!failure.isEmpty())
        QCOMPARE(bench.prompter.messages.last().icon, Prompter::Icon::Information);
    for (int at = 0; at < ColorValueNames.size(); ++at) {
        QCOMPARE(w.box(ColorValueNames[at])->text(), values[at]);
        QVERIFY(!w.enabled(ColorValueNames[at]));
    }
    const bool loaded = answer == Prompter::Answer::Yes && failure.isEmpty();
    QCOMPARE(w.option(u"optSetCustomColorTable(0)"_qs)->isChecked(), loaded);
    QCOMPARE(w.enabled(u"fraCustomColorTable(0)"_qs), loaded);
    QCOMPARE(w.enabled(u"cmdSelectAddress"_qs), loaded);
    // Loaded, the table switches off the command chosen before; refused, its inputs stay.
    QCOMPARE(w.enabled(u"cboSignAdrs1(0)"_qs), !loaded);
    QCOMPARE(w.selectedOptions().size(), SubOptions.size() + (loaded ? 1 : 0));

    if (loaded) {
        // Another command of the tab empties the values; choosing the table again reads anew.
        w.option(u"optIdleMode(0)"_qs)->click();
        QVERIFY(w.box(u"txtXR(0)"_qs)->text().isEmpty());
        w.option(u"optSetCustomColorTable(0)"_qs)->click();
        QCOMPARE(bench.prompter.messages.size(), 2);
        QCOMPARE(w.box(u"txtZB(0)"_qs)->text(), values.last());
        QVERIFY(!w.enabled(u"cboIdleModeOn(0)"_qs));
    }
}

// No to the question while Set Unit Type was chosen: nothing is chosen, and Send says so.
void tst_frmConfigure::customColorTableRefusedLeavesThePreviousInputs()
{
    Bench bench;
    Window w(bench);
    w.choose(3, u"optSetUnitType(0)"_qs);
    bench.prompter.answers.enqueue(Prompter::Answer::No);
    w.option(u"optSetCustomColorTable(0)"_qs)->click();
    QCOMPARE(w.selectedOptions(), SubOptions);
    QVERIFY(w.enabled(u"fraUnitType(0)"_qs) && w.enabled(u"cboUnitType(0)"_qs));
    w.press(u"cmdSend"_qs);
    QCOMPARE(bench.shownMessages(), (QStringList{ColorTableQuestion, NothingSelected}));
}

void tst_frmConfigure::closeLogsTheStatusBox_data()
{
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("loggingOff");
    QTest::addColumn<bool>("byCloseBox");
    QTest::addColumn<int>("entries");
    QTest::newRow("two runs, Close") << 2 << false << false << 1;
    QTest::newRow("empty box") << 0 << false << false << 0;
    QTest::newRow("logging off") << 1 << true << false << 0;
    QTest::newRow("close box") << 1 << false << true << 0;
}

void tst_frmConfigure::closeLogsTheStatusBox()
{
    QFETCH(int, runs);
    QFETCH(bool, loggingOff);
    QFETCH(bool, byCloseBox);
    QFETCH(int, entries);
    Bench bench;
    bench.read.globals.gDisableLogging = loggingOff;
    Window w(bench);
    for (int run = 0; run < runs; ++run)
        w.sendMilitaryTimeFormat(bench);
    QCOMPARE(w.status(), MilitaryBroadcast.repeated(runs));
    QCOMPARE(bench.logEntries(), 0); // nothing reaches the log before the dialog closes
    if (byCloseBox)
        w.window.close();
    else
        w.press(u"cmdClose"_qs);
    QVERIFY(!w.window.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QCOMPARE(bench.logEntries(), entries);
    if (entries)
        QVERIFY(bench.log().endsWith("\r\n" + MilitaryBroadcast.repeated(runs) + "\r\n"));
    QVERIFY(bench.prompter.messages.isEmpty());
}

void tst_frmConfigure::sendRunsTheChosenCommand()
{
    Bench bench;
    Window w(bench);
    bench.read.services.mainResults.append("from before");
    bench.read.globals.gCancelFlag = true; // a Stop pressed while idle
    w.sendMilitaryTimeFormat(bench);

    QCOMPARE(w.status(), MilitaryBroadcast);
    QCOMPARE(bench.sent(), QByteArrayList{"00 E'M"});
    QCOMPARE(bench.read.sign.registerData("01", "'"), QByteArray("M"));
    QTRY_COMPARE(w.find<QPlainTextEdit>(u"rtbStatus"_qs)->toPlainText().toLatin1(),
             QByteArray(MilitaryBroadcast).replace("\r\n", "\n"));
    QVERIFY(bench.read.services.mainResults.text().isEmpty());
    for (const char *button : {"cmdSend", "cmdClose", "cmdSelectAddress", "cmdStop"})
        QVERIFY2(w.enabled(QString::fromLatin1(button)), button);
    QVERIFY(!w.window.isRunning());
    QCOMPARE(bench.read.context.runningRuns(), 0);
    QVERIFY(bench.prompter.messages.isEmpty());
}

void tst_frmConfigure::sendWithNothingSelected()
{
    Bench bench;
    Window w(bench);
    w.choose(0, u"optSetDate"_qs);
    w.showTab(2);
    w.press(u"cmdSend"_qs);
    QCOMPARE(bench.shownMessages(), QStringList{NothingSelected});
    QCOMPARE(bench.prompter.messages.first().icon, Prompter::Icon::Information);
    QVERIFY(w.status().isEmpty());
    QVERIFY(bench.sent().isEmpty());
    for (const char *button : {"cmdSend", "cmdClose", "cmdSelectAddress"})
        QVERIFY2(w.enabled(QString::fromLatin1(button)), button);
}

// Set Unit Type waits for the sign's restart with its text in the status label and Stop
// disabled; the read-back after the wait finds the sign answering again.
void tst_frmConfigure::restartWaitThroughTheDialog()
{
    Bench bench;
    bench.read.sign.setRegister("01", "UA", "0");
    bench.read.sign.setRestartSilence(20'000);
    Window w(bench);
    w.choose(3, member(u"optSetUnitType"_qs, 0));
    w.list(member(u"cboUnitType"_qs, 0))->setCurrentIndex(1);

    // What the label and Stop show while the command runs, each change once.
    QList<std::pair<QString, bool>> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        const std::pair<QString, bool> now{w.label(u"lblStatus"_qs), w.enabled(u"cmdStop"_qs)};
        if (seen.isEmpty() || seen.last() != now)
            seen.append(now);
    });
    watch.start(0);
    w.press(u"cmdSend"_qs);
    watch.stop();

    QCOMPARE(w.status(), transcript("Set Unit Type", {"Address 01 unit type set to Slave",
                                                      "Response From Address 01:\r\nUnit type is set to Slave unit",
                                                      "Done"}));
    QCOMPARE(bench.sent(), (QByteArrayList{"01 EUA1", "01 FUA"}));
    QVERIFY(seen.contains(std::pair<QString, bool>{u"Status: delay 20 seconds for sign reboot"_qs, false}));
    QCOMPARE(w.label(u"lblStatus"_qs), QString());
    QVERIFY(w.enabled(u"cmdStop"_qs));
    QVERIFY(w.enabled(u"cmdSend"_qs));
}

// A close while a command runs stops it: the dialog stays open, the command ends with its
// cancel line, and the next address is not written.
void tst_frmConfigure::closeDuringARunIsAStop()
{
    Bench bench;
    bench.read.sign.setRegister("02", "'", "S");
    bench.read.select("01,02,", 2);
    Window w(bench);
    bool closeWasOff = false;
    QObject::connect(&bench.read.sign, &fixtures::FakeSign::packetReceived, &w.window,
                     [&](const fixtures::ReceivedPacket &packet) {
                         if (packet.command() != "F'" || packet.address != "01")
                             return;
                         closeWasOff = !w.enabled(u"cmdClose"_qs) && !w.enabled(u"cmdSend"_qs);
                         w.window.close();
                     });
    w.choose(0, u"optTimeFormat"_qs);
    w.list(u"cboTimeFormat"_qs)->setCurrentIndex(1);
    w.press(u"cmdSend"_qs);

    QVERIFY(closeWasOff);
    QVERIFY(w.window.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 0);
    QCOMPARE(bench.sent(), (QByteArrayList{"01 E'M", "01 F'"}));
    QVERIFY(w.status().endsWith(statusLines({"Set Time Format Command Canceled"})));
    QVERIFY(!w.status().contains("Done"));
    QVERIFY(w.enabled(u"cmdClose"_qs));
    w.press(u"cmdClose"_qs);
    QVERIFY(!w.window.isVisible());
    QCOMPARE(bench.logEntries(), 1);
}

// The technician may choose another command while one runs: the choice leaves Send and
// Select Address to the run, and the run's end sets them for the command then chosen.
void tst_frmConfigure::optionChosenDuringARunLeavesTheButtonsToTheRun()
{
    Bench bench;
    Window w(bench);
    bool sendStayedOff = false;
    QObject::connect(&bench.read.sign, &fixtures::FakeSign::packetReceived, &w.window,
                     [&](const fixtures::ReceivedPacket &packet) {
                         if (packet.command() != "F'")
                             return;
                         w.option(u"optChangeAdrs"_qs)->click();
                         w.option(u"optSetDate"_qs)->click();
                         w.option(u"optChangeAdrs"_qs)->click();
                         sendStayedOff = !w.enabled(u"cmdSend"_qs) && !w.enabled(u"cmdSelectAddress"_qs);
                     });
    w.choose(0, u"optTimeFormat"_qs);
    w.list(u"cboTimeFormat"_qs)->setCurrentIndex(0);
    w.press(u"cmdSend"_qs);

    QVERIFY(sendStayedOff);
    QCOMPARE(bench.sent(), (QByteArrayList{"01 E'S", "01 F'"}));
    QVERIFY(w.status().endsWith(statusLines({"Done"})));
    QVERIFY(w.enabled(u"cmdSend"_qs));
    QVERIFY(!w.enabled(u"cmdSelectAddress"_qs)); // Change Sign Address is chosen now
}

void tst_frmConfigure::selectAddressOpensTheAddressDialog()
{
    Bench bench;
    int addressDialogs = 0;
    Window w(bench, [&] { ++addressDialogs; });
    w.press(u"cmdSelectAddress"_qs);
    QCOMPARE(addressDialogs, 1);
    w.press(u"cmdStop"_qs); // idle: no effect on the next Send
    QVERIFY(bench.read.globals.gCancelFlag);
    w.sendMilitaryTimeFormat(bench);
    QCOMPARE(w.status(), MilitaryBroadcast);
}

QTEST_MAIN(tst_frmConfigure)
#include "tst_frmConfigure.moc"
