#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"
#include "tests/diagnostics/forms/link/QtFileDialogs.h"
#include "diagnostics/forms/console/frmDiagnostics.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsLog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ProgramIcons.h"
#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace diagnostics;
using namespace diagnostics::forms;
using platform::Prompter;
namespace key = settings::key;
namespace section = settings::section;

namespace {

const QStringList actionButtons = {
    u"cmdReadSignInfo"_qs, u"cmdConfigure"_qs, u"cmdBroadcastMsg"_qs, u"cmdClearMemory"_qs,
    u"cmdResetSign"_qs, u"cmdNetworkQuery"_qs, u"cmdReadTemp"_qs, u"cmdBeep"_qs,
    u"cmdLampTest"_qs, u"cmdDetermineModel"_qs, u"cmdManualCmds"_qs};

// The main window over scripted services. Every window it opens is recorded, looked at by
// `onWindow` while it is open, and closed at once.
struct Main {
    LinkTestServices services;
    Globals &globals = services.globals;
    frmDiagnostics window{services.context};
    QStringList opened;
    std::function<void(QDialog &)> onWindow;

    Main()
    {
        window.setWindowRunner([this](QDialog &dialog) {
            opened << dialog.objectName();
            if (onWindow)
                onWindow(dialog);
            dialog.reject();
        });
    }
    template <typename T = QPushButton>
    T *find(const QString &name) const
    {
        return fixtures::control<T>(window, name);
    }
    bool enabled(const QString &name) const { return find<QWidget>(name)->isEnabled(); }
    void click(const QString &name) { find(name)->click(); }
    void store(const QString &k, const QString &value)
    {
        settings::Write(services.settings, section::Communication, k, value);
    }
    QString stored(const QString &group, const QString &k) { return settings::Read(services.settings, group, k); }
};

} // namespace

class tst_frmDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void startsWithVersionCaptionAndLayout();
    void enableMainButtonsFollowsTheTransport_data();
    void enableMainButtonsFollowsTheTransport();
    void loadCommSettings_data();
    void loadCommSettings();
    void keyboardChoiceChangesOnlyHandshaking();
    void actionOpensItsWindowWithButtonsDisabled_data();
    void actionOpensItsWindowWithButtonsDisabled();
    void configureOpensConfigureSign();
    void lampTestAnsweredNoOpensNothing();
    void cancelSetsTheFlag();
    void closeDuringARunWaitsForItsEnd();
    void exitStoresTransportAndLogging();
    void viewLog_data();
    void viewLog();
    void viewLogTakesAMissingNameTyped_data();
    void viewLogTakesAMissingNameTyped();
    void disableLoggingFollowsTheBox_data();
    void disableLoggingFollowsTheBox();
    void resultsShowControlBytesAsPictures();
    void connectTcpipToggles();
    void connectModem();
    void connectModemWithoutPortAsksForIt();
};

void tst_frmDiagnostics::startsWithVersionCaptionAndLayout()
{
    Main main;
    main.window.Form_Load();
    QCOMPARE(main.window.windowTitle(), frmDiagnostics::versionCaption());
    QVERIFY(main.window.windowTitle().startsWith(u"Diagnostics - version "_qs));
    QVERIFY(fixtures::showsProgramIcon(main.window, platform::icons::Program::Diagnostics));
    QCOMPARE(main.window.size(), QSize(px(10500), px(7710)));
    QCOMPARE(main.find(u"cmdReadTemp"_qs)->geometry(), twipsRect(5520, 375, 2475, 315));
    QCOMPARE(main.find(u"cmdBeep"_qs)->geometry(), twipsRect(5520, 795, 2505, 315));
    QCOMPARE(main.find(u"cmdConnectModem"_qs)->text(), u"Connect to &Modem"_qs);
    QCOMPARE(main.find<QLabel>(u"lblTCPIPStatus"_qs)->text(), u"TCP/IP State: Disconnected"_qs);
    QVERIFY(main.find<QRadioButton>(u"optSerial"_qs)->isChecked());
    QCOMPARE(main.globals.gTodaysDate, u"05-01-26"_qs);
    QCOMPARE(main.globals.gSignTypeCode, QByteArray("Z"));

    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    const QString shot = QDir(QString::fromLocal8Bit(qgetenv("TARSELINK_SCREENSHOTS"))).filePath(u"frmDiagnostics.png"_qs);
    if (!qEnvironmentVariableIsEmpty("TARSELINK_SCREENSHOTS"))
        QVERIFY(main.window.grab().save(shot));
}

void tst_frmDiagnostics::enableMainButtonsFollowsTheTransport_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("connectModem");
    QTest::addColumn<bool>("connectTcpip");
    QTest::addColumn<bool>("configureModem");
    QTest::newRow("serial") << u"optSerial"_qs << false << false << true;
    QTest::newRow("modem") << u"optModem"_qs << true << false << false;
    QTest::newRow("tcpip") << u"optTCPIP"_qs << false << true << false;
}

void tst_frmDiagnostics::enableMainButtonsFollowsTheTransport()
{
    QFETCH(QString, option);
    QFETCH(bool, connectModem);
    QFETCH(bool, connectTcpip);
    QFETCH(bool, configureModem);
    Main main;
    main.find<QRadioButton>(option)->setChecked(true);
    main.window.DisableMainButtons();
    for (const QString &name : actionButtons + QStringList{u"cmdViewLog"_qs, u"cmdCancel"_qs, u"cmdExit"_qs})
        QVERIFY2(!main.enabled(name), qPrintable(name));
    QVERIFY(main.enabled(u"cmdChngSettings"_qs));
    main.window.EnableMainButtons();
    for (const QString &name : actionButtons + QStringList{u"cmdViewLog"_qs, u"cmdCancel"_qs, u"cmdExit"_qs})
        QVERIFY2(main.enabled(name), qPrintable(name));
    QCOMPARE(main.enabled(u"cmdConnectModem"_qs), connectModem);
    QCOMPARE(main.enabled(u"cmdConnectTCPIP"_qs), connectTcpip);
    QCOMPARE(main.enabled(u"cmdConfigureModem"_qs), configureModem);
}

void tst_frmDiagnostics::loadCommSettings_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value pairs of section Communication
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baud");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("handshaking");
    QTest::newRow("empty store") << QStringList() << u"optSerial"_qs << u"COM1"_qs << u"9600"_qs << u"N,8,1"_qs << 0;
    QTest::newRow("serial with old format")
        << QStringList{u"CommunicationMethod=1"_qs, u"SerialComPort=COM4"_qs, u"SerialBaudRate=19200"_qs,
                       u"SerialDataFormat=7,E,2"_qs}
        << u"optSerial"_qs << u"COM4"_qs << u"19200"_qs << u"E,7,2"_qs << 0;
    QTest::newRow("method absent, serial keys ignored")
        << QStringList{u"SerialComPort=COM4"_qs, u"SerialBaudRate=19200"_qs}
        << u"optSerial"_qs << u"COM1"_qs << u"9600"_qs << u"N,8,1"_qs << 0;
    QTest::newRow("method 4 reads as absent") << QStringList{u"CommunicationMethod=4"_qs}
                                              << u"optSerial"_qs << u"COM1"_qs << u"9600"_qs << u"N,8,1"_qs << 0;
    QTest::newRow("modem replaces the line settings")
        << QStringList{u"CommunicationMethod=3"_qs, u"ModemComPort=COM2"_qs, u"ModemBaudRate=2400"_qs,
                       u"ModemDataFormat=E,7,2"_qs, u"SerialBaudRate=19200"_qs}
        << u"optModem"_qs << QString() << u"2400"_qs << u"E,7,2"_qs << 2;
    QTest::newRow("stored handshaking 3") << QStringList{u"CommunicationMethod=1"_qs, u"SaxComHandshaking=3"_qs}
                                          << u"optSerial"_qs << u"COM1"_qs << u"9600"_qs << u"N,8,1"_qs << 3;
    QTest::newRow("handshaking 4.5 is out of range")
        << QStringList{u"CommunicationMethod=1"_qs, u"SaxComHandshaking=4.5"_qs}
        << u"optSerial"_qs << u"COM1"_qs << u"9600"_qs << u"N,8,1"_qs << 2;
    QTest::newRow("tcpip") << QStringList{u"CommunicationMethod=2"_qs, u"IPAddress=10.0.0.9"_qs, u"Port=3001"_qs,
                                          u"UseUDP=1"_qs}
                           << u"optTCPIP"_qs << QString() << QString() << QString() << 0;
}

void tst_frmDiagnostics::loadCommSettings()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, option);
    QFETCH(QString, port);
    QFETCH(QString, baud);
    QFETCH(QString, format);
    QFETCH(int, handshaking);
    Main main;
    for (const QString &pair : stored)
        main.store(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    main.window.Form_Load();
    QVERIFY(main.find<QRadioButton>(option)->isChecked());
    QCOMPARE(main.globals.gSerialComPort, port);
    QCOMPARE(main.globals.gBaudRate, baud);
    QCOMPARE(main.globals.gDataFormat, format);
    QCOMPARE(main.window.link().SaxComm1().handshaking(), handshaking);
    QCOMPARE(main.enabled(u"cmdConnectModem"_qs), option == u"optModem"_qs);
    QCOMPARE(main.enabled(u"cmdConnectTCPIP"_qs), option == u"optTCPIP"_qs);
    if (option == u"optTCPIP"_qs) {
        QCOMPARE(main.globals.gIPAddress, u"10.0.0.9"_qs);
        QCOMPARE(main.globals.gPort, u"3001"_qs);
        QVERIFY(main.globals.gUseUDP);
    }
    QVERIFY(main.opened.isEmpty());
}

void tst_frmDiagnostics::keyboardChoiceChangesOnlyHandshaking()
{
    Main main;
    main.window.Form_Load();
    auto *modem = main.find<QRadioButton>(u"optModem"_qs);
    modem->setFocus();
    modem->setChecked(true); // as the arrow keys choose it
    QCOMPARE(main.window.link().SaxComm1().handshaking(), 2);
    QVERIFY(main.window.link().optModem());
    QVERIFY(main.opened.isEmpty());
    QVERIFY(main.enabled(u"cmdConfigureModem"_qs));
}

void tst_frmDiagnostics::actionOpensItsWindowWithButtonsDisabled_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("cancelEnabled");
    QTest::newRow("read") << u"cmdReadSignInfo"_qs << u"frmRead"_qs << false;
    QTest::newRow("configure") << u"cmdConfigure"_qs << u"frmConfigure"_qs << false;
    QTest::newRow("broadcast") << u"cmdBroadcastMsg"_qs << u"frmBroadcastMsg"_qs << false;
    QTest::newRow("network query") << u"cmdNetworkQuery"_qs << u"frmNetworkQuery"_qs << true;
    QTest::newRow("temperature") << u"cmdReadTemp"_qs << u"frmReadInternalTemp"_qs << false;
    QTest::newRow("beep") << u"cmdBeep"_qs << u"frmSelectAddresses"_qs << false;
    QTest::newRow("determine model") << u"cmdDetermineModel"_qs << u"frmSelectAddresses"_qs << true;
    QTest::newRow("custom commands") << u"cmdManualCmds"_qs << u"frmCustomCommands"_qs << false;
    QTest::newRow("replacement modem") << u"cmdConfigureModem"_qs << u"frmConfigureModem"_qs << false;
}

void tst_frmDiagnostics::actionOpensItsWindowWithButtonsDisabled()
{
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(bool, cancelEnabled);
    Main main;
    main.window.Form_Load();
    main.globals.gCancelFlag = true;
    main.globals.gComPortError = true;
    bool disabledWhileOpen = false;
    bool cancelWhileOpen = !cancelEnabled;
    main.onWindow = [&](QDialog &) {
        disabledWhileOpen = !main.enabled(u"cmdExit"_qs) && !main.enabled(u"cmdReadSignInfo"_qs);
        cancelWhileOpen = main.enabled(u"cmdCancel"_qs);
    };
    main.click(button);
    QCOMPARE(main.opened, QStringList{form});
    QVERIFY(disabledWhileOpen);
    QCOMPARE(cancelWhileOpen, cancelEnabled);
    QVERIFY(!main.globals.gCancelFlag);
    QVERIFY(!main.globals.gComPortError);
    QVERIFY(!main.globals.gPendingBeep && !main.globals.gPendingDetermineModel);
    main.window.EnableMainButtons(); // what a real window does as it closes
    QVERIFY(main.enabled(u"cmdExit"_qs));
}

void tst_frmDiagnostics::configureOpensConfigureSign()
{
    Main main;
    main.window.Form_Load();
    QCOMPARE(main.find(u"cmdConfigure"_qs)->text(), u"&Configure Sign"_qs);
    QString caption;
    bool hasItsCommands = false;
    main.onWindow = [&](QDialog &dialog) {
        caption = dialog.windowTitle();
        hasItsCommands = dialog.findChild<QRadioButton *>(u"optTimeFormat"_qs) != nullptr;
    };
    main.click(u"cmdConfigure"_qs);
    QCOMPARE(caption, u"Configure Sign"_qs);
    QVERIFY(hasItsCommands);
    QVERIFY(main.enabled(u"cmdConfigure"_qs)); // closing it gave the buttons back
}

void tst_frmDiagnostics::lampTestAnsweredNoOpensNothing()
{
    Main main;
    main.window.Form_Load();
    main.globals.gCancelFlag = true;
    main.services.prompter.answers.enqueue(Prompter::Answer::No);
    main.click(u"cmdLampTest"_qs);
    QVERIFY(main.opened.isEmpty());
    QCOMPARE(main.services.prompter.messages.first().text,
             u"You will have to re-send any messages currently running on your sign after doing the LED Lamp Test."
             "  Do you wish to continue?  If so, click Yes."_qs);
    QCOMPARE(main.services.prompter.messages.first().icon, Prompter::Icon::None);
    QVERIFY(!main.globals.gCancelFlag);
    QVERIFY(!main.globals.gComPortError);
    for (const QString &name : actionButtons)
        QVERIFY(main.enabled(name));
}

void tst_frmDiagnostics::cancelSetsTheFlag()
{
    Main main;
    main.click(u"cmdCancel"_qs);
    QVERIFY(main.globals.gCancelFlag);
}

// A close while a run is going asks the run to stop and is refused; the window closes once
// the run has ended, and nothing goes out after the close.
void tst_frmDiagnostics::closeDuringARunWaitsForItsEnd()
{
    Main main;
    fixtures::FakeSign sign(&main.services.clock);
    SerialLineClosedFirst closeFirst{main.services.context.link.SaxComm1()};
    QVERIFY(sign.startPty());
    QVERIFY(fixtures::mapComPort(3, sign.ptyPath()));
    main.store(key::CommunicationMethod, u"1"_qs);
    main.store(key::SerialComPort, u"COM3"_qs);
    settings::Write(main.services.settings, section::AppSettings, key::NumberOfAdrs, u"10"_qs);
    settings::Write(main.services.settings, section::AppSettings, key::AdrsList, u"01,02,03,04,05,06,07,08,09,0A,"_qs);
    main.window.Form_Load();
    main.window.show();
    runClock(main.services.clock, &main.window, 100);

    bool closeRefused = false;
    connect(&sign, &fixtures::FakeSign::packetReceived, &main.window, [&] {
        if (sign.packets().size() == 2)
            QTimer::singleShot(0, &main.window, [&] { closeRefused = !main.window.close(); });
    });
    // The address dialog's OK runs the beep to the ten signs.
    main.onWindow = [](QDialog &dialog) { fixtures::control<QPushButton>(dialog, u"cmdOK"_qs)->click(); };
    main.click(u"cmdBeep"_qs);

    QVERIFY(closeRefused);
    QTRY_VERIFY(!main.window.isVisible());
    QCOMPARE(main.window.results().text(),
             QByteArray("Beep\r\nBeep sent to address 01\r\nBeep sent to address 02\r\nDone\r\n"));
    QTest::qWait(100);
    QCOMPARE(sign.packets().size(), 2);
    QVERIFY(main.services.prompter.messages.isEmpty());
}

void tst_frmDiagnostics::exitStoresTransportAndLogging()
{
    Main main;
    main.window.Form_Load();
    main.find<QRadioButton>(u"optTCPIP"_qs)->setChecked(true);
    main.find<QCheckBox>(u"chkDisableLog"_qs)->click();
    QVERIFY(main.globals.gDisableLogging);
    main.window.close();
    QCOMPARE(main.stored(section::Communication, key::CommunicationMethod), u"2"_qs);
    QCOMPARE(main.stored(section::AppSettings, key::DisableLogging), u"True"_qs);

    // The next start, on the same settings store, shows the box ticked.
    DiagnosticsContext nextStart(main.services.prompter, main.services.clock, main.services.settings);
    frmDiagnostics next(nextStart);
    next.Form_Load();
    QVERIFY(next.findChild<QCheckBox *>(u"chkDisableLog"_qs)->isChecked());
    QVERIFY(next.findChild<QRadioButton *>(u"optTCPIP"_qs)->isChecked());
}

void tst_frmDiagnostics::viewLog_data()
{
    QTest::addColumn<QString>("choice"); // "today", "other", "existing" or empty for Cancel
    QTest::addColumn<QString>("message");
    QTest::newRow("today's, not yet written") << u"today"_qs << u"Diagnostics has not created today's log file yet."_qs;
    QTest::newRow("another missing file") << u"other"_qs << u"Can not find the file you selected."_qs;
    QTest::newRow("an existing file opens") << u"existing"_qs << QString();
    QTest::newRow("cancelled") << QString() << QString();
}

void tst_frmDiagnostics::viewLog()
{
    QFETCH(QString, choice);
    QFETCH(QString, message);
    Main main;
    main.window.Form_Load();
    const QString existing = main.services.folders.install() + u"/old.txt"_qs;
    QFile(existing).open(QIODevice::WriteOnly);
    const QString path = choice == u"today"_qs ? main.globals.gLogFilePath
        : choice == u"other"_qs              ? main.services.folders.install() + u"/gone.txt"_qs
        : choice == u"existing"_qs           ? existing
                                             : QString();
    main.services.prompter.fileNames.enqueue(path);
    main.click(u"cmdViewLog"_qs);
    if (message.isEmpty())
        QVERIFY(main.services.prompter.messages.isEmpty());
    else
        QCOMPARE(main.services.prompter.messages.first().text, message);
    QCOMPARE(main.services.prompter.opened, choice == u"existing"_qs ? QStringList{existing} : QStringList());
}

void tst_frmDiagnostics::viewLogTakesAMissingNameTyped_data()
{
    QTest::addColumn<bool>("todays"); // else another name
    QTest::addColumn<QString>("message");
    QTest::newRow("today's, not yet written") << true << u"Diagnostics has not created today's log file yet."_qs;
    QTest::newRow("another missing file") << false << u"Can not find the file you selected."_qs;
}

// In Qt's own file dialog a name typed that names no file is taken, and the window says so.
void tst_frmDiagnostics::viewLogTakesAMissingNameTyped()
{
    QFETCH(bool, todays);
    QFETCH(QString, message);
    LinkTestServices services;
    QtFileDialogs prompter(services.prompter);
    DiagnosticsContext context(prompter, services.clock, services.settings);
    frmDiagnostics window(context);
    window.Form_Load();
    bool refused = false;
    typeIntoFileDialog(&window, todays ? QFileInfo(context.globals.gLogFilePath).fileName() : u"gone.txt"_qs,
                       refused);

    fixtures::control<QPushButton>(window, "cmdViewLog")->click();

    QVERIFY(!refused);
    QCOMPARE(services.prompter.messages.size(), 1);
    QCOMPARE(services.prompter.messages.first().text, message);
    QVERIFY(services.prompter.opened.isEmpty());
}

void tst_frmDiagnostics::disableLoggingFollowsTheBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("untick"); // the way also clears the box again
    QTest::newRow("mouse") << u"mouse"_qs << true;
    QTest::newRow("Space key") << u"key"_qs << true;
    QTest::newRow("assistive tool's toggle") << u"assistive"_qs << true;
    QTest::newRow("read-only log offer") << u"offer"_qs << false;
}

void tst_frmDiagnostics::disableLoggingFollowsTheBox()
{
    QFETCH(QString, how);
    QFETCH(bool, untick);
    Main main;
    main.window.Form_Load();
    main.window.show();
    auto *box = main.find<QCheckBox>(u"chkDisableLog"_qs);
    const auto change = [&] {
        if (how == u"mouse"_qs) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else if (how == u"key"_qs) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        } else if (how == u"assistive"_qs) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible && accessible->actionInterface());
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            main.services.context.tickDisableLog();
        }
    };
    change();
    QVERIFY(box->isChecked());
    QVERIFY(main.globals.gDisableLogging);
    if (!untick)
        return;
    change();
    QVERIFY(!box->isChecked());
    QVERIFY(!main.globals.gDisableLogging);
}

// A NUL or other control byte in a reply shows as a picture of itself, so that the text after
// it is shown and read out; the bytes of the box, which the log takes, stay as they came.
void tst_frmDiagnostics::resultsShowControlBytesAsPictures()
{
    Main main;
    main.window.Form_Load();
    const QByteArray reply = QByteArrayLiteral("\r\nResponse From Address 01:\r\nAB\0CD\x01\x7f\x81\tEF\r\n");
    main.window.results().append(reply);

    const QString shown = u"\nResponse From Address 01:\nAB\u2400CD\u2401\u2421\ufffd\tEF\n"_qs;
    QTRY_COMPARE(main.find<QPlainTextEdit>(u"rtbResults"_qs)->toPlainText(), shown);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(main.find<QWidget>(u"rtbResults"_qs));
    QVERIFY(accessible && accessible->textInterface());
    QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), shown);
    QCOMPARE(main.window.results().text(), reply);

    WriteToFile(main.services.context, main.window.results());
    QFile log(main.globals.gLogFilePath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().endsWith(reply + "\r\n"));
}

void tst_frmDiagnostics::connectTcpipToggles()
{
    Main main;
    fixtures::FakeSign sign(&main.services.clock);
    QVERIFY(sign.startTcp());
    main.store(key::CommunicationMethod, u"2"_qs);
    main.store(key::IPAddress, u"127.0.0.1"_qs);
    main.store(key::Port, QString::number(sign.tcpPort()));
    main.window.Form_Load();
    main.click(u"cmdConnectTCPIP"_qs);
    QVERIFY(main.window.link().IsEtherConnected());
    QCOMPARE(main.find(u"cmdConnectTCPIP"_qs)->text(), u"&Disconnect TCPIP"_qs);
    QCOMPARE(main.find<QLabel>(u"lblTCPIPStatus"_qs)->text(), u"TCP/IP State: Connected"_qs);
    QVERIFY(main.enabled(u"cmdConnectTCPIP"_qs));
    QVERIFY(!main.enabled(u"cmdConnectModem"_qs));
    main.click(u"cmdConnectTCPIP"_qs);
    QVERIFY(!main.window.link().IsEtherConnected());
    QCOMPARE(main.find(u"cmdConnectTCPIP"_qs)->text(), u"C&onnect TCPIP"_qs);
    QCOMPARE(main.find<QLabel>(u"lblTCPIPStatus"_qs)->text(), u"TCP/IP State: Disconnected"_qs);
}

void tst_frmDiagnostics::connectModem()
{
    Main main;
    fixtures::FakeSign sign(&main.services.clock);
    fixtures::FakeModem modem(&sign);
    SerialLineClosedFirst closeFirst{main.services.context.link.SaxComm1()};
    QVERIFY(modem.start());
    main.store(key::CommunicationMethod, u"3"_qs);
    main.store(key::ModemComPort, modem.path());
    main.store(key::ModemBaudRate, u"9600"_qs);
    main.store(key::ModemDataFormat, u"N,8,1"_qs);
    main.store(key::InitString, u"ATZ"_qs);
    main.store(key::DialPrefix, u"9,"_qs);
    main.store(key::PhoneNumber, u"5551234"_qs);
    main.window.Form_Load();
    main.click(u"cmdConnectModem"_qs);
    QVERIFY(main.globals.gModemConnected);
    QCOMPARE(main.find<QLabel>(u"lblModemStatus"_qs)->text(), u"Modem Connected"_qs);
    QCOMPARE(main.find(u"cmdConnectModem"_qs)->text(), u"&Disconnect Modem"_qs);
    QCOMPARE(modem.commands().first(), QByteArray("ATZ"));
    QCOMPARE(modem.lastDial(), QByteArray("T9,5551234"));

    modem.setDialResult("BUSY");
    QTimer mover; // hanging up waits out a guard time on the clock
    connect(&mover, &QTimer::timeout, [&] { main.services.clock.advance(200); });
    mover.start(1);
    main.click(u"cmdConnectModem"_qs);
    QVERIFY(!main.globals.gModemConnected);
    QCOMPARE(main.find(u"cmdConnectModem"_qs)->text(), u"Connect to &Modem"_qs);
    QCOMPARE(main.find<QLabel>(u"lblModemStatus"_qs)->text(), u"Modem Disconnected"_qs);
    main.click(u"cmdConnectModem"_qs);
    QVERIFY(!main.globals.gModemConnected);
    QCOMPARE(main.services.prompter.messages.last().text, u"Modem failed to connect.\r\nBUSY"_qs);
    QCOMPARE(main.services.prompter.messages.last().icon, Prompter::Icon::Critical);
    QVERIFY(main.enabled(u"cmdConnectModem"_qs));
}

void tst_frmDiagnostics::connectModemWithoutPortAsksForIt()
{
    Main main;
    main.store(key::CommunicationMethod, u"3"_qs);
    main.window.Form_Load();
    main.click(u"cmdConnectModem"_qs);
    QCOMPARE(main.services.prompter.messages.first().text, u"You must first select the modem."_qs);
    QCOMPARE(main.opened, QStringList{u"frmModemSettings"_qs});
    QCOMPARE(main.find(u"cmdConnectModem"_qs)->text(), u"Connect to &Modem"_qs);
    QVERIFY(!main.globals.gModemConnected);
}

QTEST_MAIN(tst_frmDiagnostics)
#include "tst_frmDiagnostics.moc"
