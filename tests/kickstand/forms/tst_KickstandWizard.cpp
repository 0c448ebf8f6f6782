#include "kickstand/forms/KickstandWizard.h"
#include "kickstand/forms/frmKickstand.h"
#include "kickstand/forms/frmModemSettings.h"
#include "kickstand/forms/frmSerialSettings.h"
#include "kickstand/forms/frmSignType.h"
#include "tests/fixtures/ProgramIcons.h"
#include "kickstand/forms/frmTCPIPSettings.h"

#include "tests/fixtures/Controls.h"
#include "tests/kickstand/SetupBench.h"
#include "tests/kickstand/ShippedFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace kickstand::forms;
using namespace kickstand::setup;
using fixtures::control;
using kickstand_tests::bytesOf;

class tst_KickstandWizard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startShowsNothing_data();
    void startShowsNothing();
    void firstPage();
    void phoneNumberTyping_data();
    void phoneNumberTyping();
    void modemNext_data();
    void modemNext();
    void tcpipNext_data();
    void tcpipNext();
    void goingBack();
    void signTypeKinds();
    void noDisplayListDisablesFinish();
    void wizardRunWritesFilesAndStartsRebuild();

private:
    bool startWizard();
    void choose(const char *method);
    void click(QWidget *page, const char *button);
    QStringList items(QComboBox *box) const;

    kickstand_tests::SetupBench m_bench;
    std::unique_ptr<KickstandWizard> m_wizard;
};

void tst_KickstandWizard::init()
{
    for (const char *name : {"Edseries.ini", "mimicor.ini", "SignSeries.ini"})
        QVERIFY(kickstand_tests::install(QString::fromLatin1(name), m_bench.folders.install()));
    m_bench.prompter.messages.clear();
    m_bench.prompter.answers.clear();
    m_bench.starter.starts.clear();
    m_bench.starter.refusal = {};
    m_wizard = std::make_unique<KickstandWizard>(m_bench.context, SeriesTable::readShipped());
}

void tst_KickstandWizard::cleanup()
{
    m_wizard.reset();
    QDir(m_bench.folders.install()).remove(u"sitebase32.dat"_qs);
}

bool tst_KickstandWizard::startWizard()
{
    m_bench.prompter.answers.enqueue(platform::Prompter::Answer::Yes);
    return m_wizard->start();
}

void tst_KickstandWizard::choose(const char *method)
{
    control<QRadioButton>(*m_wizard->firstPage(), method)->click();
    click(m_wizard->firstPage(), "cmdNext");
}

void tst_KickstandWizard::click(QWidget *page, const char *button)
{
    QTest::mouseClick(control<QPushButton>(*page, button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList tst_KickstandWizard::items(QComboBox *box) const
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

void tst_KickstandWizard::startShowsNothing_data()
{
    QTest::addColumn<bool>("siteDatabase");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::newRow("site database present") << true << int(platform::Prompter::Answer::Yes) << 0;
    QTest::newRow("no to the question") << false << int(platform::Prompter::Answer::No) << 1;
}

void tst_KickstandWizard::startShowsNothing()
{
    QFETCH(bool, siteDatabase);
    QFETCH(int, answer);
    QFETCH(int, questions);
    if (siteDatabase)
        kickstand_tests::writeBytes(QDir(m_bench.folders.install()).filePath(u"sitebase32.dat"_qs), "x");
    m_bench.prompter.answers.enqueue(platform::Prompter::Answer(answer));
    QVERIFY(!m_wizard->start());
    QVERIFY(!m_wizard->firstPage());
    QCOMPARE(m_bench.prompter.messages.size(), questions);
    if (questions) {
        QCOMPARE(m_bench.prompter.messages[0].text,
                 u"Would you like to use the Site Setup Wizard to create your first sign connection?"_qs);
        QCOMPARE(m_bench.prompter.messages[0].buttons, platform::Prompter::Buttons::YesNo);
    }
}

void tst_KickstandWizard::firstPage()
{
    QVERIFY(startWizard());
    frmKickstand &page = *m_wizard->firstPage();
    QVERIFY(page.isVisible());
    QCOMPARE(page.windowTitle(), u"Site Setup Wizard"_qs);
    QVERIFY(fixtures::showsProgramIcon(page, platform::icons::Program::Kickstand));
    QVERIFY(!control<QPushButton>(page, "cmdBack")->isEnabled());
    for (const char *name : {"optSerial", "optModem", "optTCPIP"})
        QVERIFY(!control<QRadioButton>(page, name)->isChecked());
    click(&page, "cmdNext");
    QVERIFY(!m_wizard->serialPage() && !m_wizard->modemPage() && !m_wizard->tcpipPage());
    QSignalSpy ended(m_wizard.get(), &KickstandWizard::ended);
    click(&page, "cmdCancel");
    QCOMPARE(ended.size(), 1);
    QVERIFY(!page.isVisible());
}

void tst_KickstandWizard::phoneNumberTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits and dash") << u"555-1234"_qs << u"555-1234"_qs;
    QTest::newRow("letters and signs dropped") << u"5a5;5 (1)"_qs << u"5551"_qs;
}

void tst_KickstandWizard::phoneNumberTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(startWizard());
    choose("optModem");
    auto *phone = control<QLineEdit>(*m_wizard->modemPage(), "txtPhoneNumber");
    QTest::keyClicks(phone, typed);
    QCOMPARE(phone->text(), shown);
    QTest::keyClick(phone, Qt::Key_Backspace);
    QCOMPARE(phone->text(), shown.chopped(1));
}

void tst_KickstandWizard::modemNext_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("focused");
    QTest::newRow("phone given") << u"5551234"_qs << u"9,"_qs << QString() << QString();
    QTest::newRow("phone empty") << QString() << QString() << u"Phone Number can not be empty."_qs
                                 << u"txtPhoneNumber"_qs;
    QTest::newRow("control character in prefix")
        << u"5551234"_qs << u"9\t"_qs << u"Dialing Prefix can not contain a control character."_qs
        << u"txtDialingPrefix"_qs;
}

void tst_KickstandWizard::modemNext()
{
    QFETCH(QString, phone);
    QFETCH(QString, prefix);
    QFETCH(QString, refusal);
    QFETCH(QString, focused);
    QVERIFY(startWizard());
    choose("optModem");
    frmModemSettings &page = *m_wizard->modemPage();
    page.activateWindow();
    QTest::keyClicks(control<QLineEdit>(page, "txtPhoneNumber"), phone);
    control<QLineEdit>(page, "txtDialingPrefix")->setText(prefix);
    m_bench.prompter.messages.clear();
    click(&page, "cmdNext");
    if (refusal.isEmpty()) {
        QVERIFY(m_wizard->signTypePage());
        QVERIFY(m_bench.prompter.messages.isEmpty());
        return;
    }
    QVERIFY(!m_wizard->signTypePage());
    QCOMPARE(m_bench.prompter.messages.size(), 1);
    QCOMPARE(m_bench.prompter.messages[0].text, refusal);
    QCOMPARE(m_bench.prompter.messages[0].icon, platform::Prompter::Icon::Information);
    QCOMPARE(m_bench.prompter.messages[0].title, u"Site Setup Wizard"_qs);
    QCOMPARE(page.focusWidget()->objectName(), focused);
}

void tst_KickstandWizard::tcpipNext_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("defaults with address") << u"192.168.0.9"_qs << u"3001"_qs << true;
    QTest::newRow("both empty") << QString() << QString() << true;
    QTest::newRow("semicolon in address") << u"10.0.0.1;7"_qs << u"3001"_qs << false;
    QTest::newRow("port out of range") << u"10.0.0.1"_qs << u"70000"_qs << false;
}

void tst_KickstandWizard::tcpipNext()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(bool, accepted);
    QVERIFY(startWizard());
    choose("optTCPIP");
    frmTCPIPSettings &page = *m_wizard->tcpipPage();
    QCOMPARE(control<QLineEdit>(page, "txtPort")->text(), u"3001"_qs);
    QTest::keyClicks(control<QLineEdit>(page, "txtIPAddress"), address);
    auto *portBox = control<QLineEdit>(page, "txtPort");
    portBox->clear();
    QTest::keyClicks(portBox, port);
    m_bench.prompter.messages.clear();
    click(&page, "cmdNext");
    QCOMPARE(m_wizard->signTypePage() != nullptr, accepted);
    QCOMPARE(m_bench.prompter.messages.isEmpty(), accepted);
}

void tst_KickstandWizard::goingBack()
{
    QVERIFY(startWizard());
    choose("optModem");
    QTest::keyClicks(control<QLineEdit>(*m_wizard->modemPage(), "txtPhoneNumber"), u"5551234"_qs);
    control<QComboBox>(*m_wizard->modemPage(), "cboBaudRate")->setCurrentText(u"1200"_qs);
    click(m_wizard->modemPage(), "cmdNext");
    QVERIFY(m_wizard->signTypePage());
    click(m_wizard->signTypePage(), "cmdBack");
    QVERIFY(!m_wizard->signTypePage());
    QCOMPARE(control<QLineEdit>(*m_wizard->modemPage(), "txtPhoneNumber")->text(), u"5551234"_qs);
    click(m_wizard->modemPage(), "cmdBack");
    QVERIFY(!m_wizard->modemPage());
    click(m_wizard->firstPage(), "cmdNext");
    frmModemSettings &again = *m_wizard->modemPage();
    QCOMPARE(control<QLineEdit>(again, "txtPhoneNumber")->text(), QString());
    QCOMPARE(control<QComboBox>(again, "cboComPort")->currentText(), u"Com1"_qs);
    QCOMPARE(control<QComboBox>(again, "cboDataFormat")->currentText(), u"7E2"_qs);
    QCOMPARE(control<QComboBox>(again, "cboBaudRate")->currentText(), u"9600"_qs);
    QCOMPARE(items(control<QComboBox>(again, "cboBaudRate")),
             (QStringList{u"1200"_qs, u"2400"_qs, u"4800"_qs, u"9600"_qs, u"38400"_qs}));
}

void tst_KickstandWizard::signTypeKinds()
{
    QVERIFY(startWizard());
    choose("optSerial");
    click(m_wizard->serialPage(), "cmdNext");
    frmSignType &page = *m_wizard->signTypePage();
    auto *types = control<QComboBox>(page, "cboSignType");
    auto *cols = control<QComboBox>(page, "cboColsChars");
    auto *rows = control<QComboBox>(page, "cboRows");
    auto *multi = control<QRadioButton>(page, "optMultiColor");
    QCOMPARE(types->currentText(), u"Oplith Full Matrix"_qs);
    QCOMPARE(cols->count(), 20);
    QCOMPARE(rows->count(), 30);
    QCOMPARE(cols->currentText(), u"32"_qs);
    QCOMPARE(rows->currentText(), u"16"_qs);
    QVERIFY(control<QRadioButton>(page, "optOneColor")->isChecked());
    QCOMPARE(multi->text(), u"Three Color"_qs);
    QVERIFY(control<QLabel>(page, "lblColumns")->isVisible());

    types->setCurrentText(u"Oplith Character Matrix"_qs);
    QVERIFY(!control<QLabel>(page, "lblColumns")->isVisible());
    QVERIFY(control<QLabel>(page, "lblCharacters")->isVisible());
    QCOMPARE(cols->itemText(cols->count() - 1), u"104"_qs);
    QCOMPARE(rows->itemText(rows->count() - 1), u"60"_qs);

    types->setCurrentText(u"Korvella 8300"_qs);
    QCOMPARE(multi->text(), u"Full Color"_qs);
    QCOMPARE(cols->count(), 40);

    types->setCurrentText(u"Tarsel 6650K"_qs);
    QVERIFY(!cols->isEnabled());
    QVERIFY(!rows->isEnabled());
    QVERIFY(!multi->isEnabled());
    QCOMPARE(cols->count(), 40); // the old sizes stay
}

void tst_KickstandWizard::noDisplayListDisablesFinish()
{
    QFile::remove(QDir(m_bench.folders.install()).filePath(u"mimicor.ini"_qs));
    QVERIFY(startWizard());
    choose("optSerial");
    m_bench.prompter.messages.clear();
    click(m_wizard->serialPage(), "cmdNext");
    frmSignType &page = *m_wizard->signTypePage();
    QCOMPARE(m_bench.prompter.messages.size(), 1);
    QCOMPARE(m_bench.prompter.messages[0].title, u"Site Setup Wizard - Read In Sign Types"_qs);
    QCOMPARE(m_bench.prompter.messages[0].text, u"53\r\nFile not found"_qs);
    QCOMPARE(control<QComboBox>(page, "cboSignType")->count(), 0);
    QVERIFY(!control<QPushButton>(page, "cmdFinish")->isEnabled());
    QVERIFY(control<QLabel>(page, "lblNoSignTypes")->isVisible());
    QVERIFY(control<QLabel>(page, "lblNoSignTypes")->text().contains(u"display list"_qs));
}

void tst_KickstandWizard::wizardRunWritesFilesAndStartsRebuild()
{
    QVERIFY(startWizard());
    choose("optTCPIP");
    frmTCPIPSettings &settings = *m_wizard->tcpipPage();
    QTest::keyClicks(control<QLineEdit>(settings, "txtIPAddress"), u"10.1.2.3"_qs);
    click(&settings, "cmdNext");
    frmSignType &page = *m_wizard->signTypePage();
    control<QComboBox>(page, "cboSignType")->setCurrentText(u"Korvella 8300"_qs);
    control<QComboBox>(page, "cboColsChars")->setCurrentText(u"128"_qs);
    control<QComboBox>(page, "cboRows")->setCurrentText(u"32"_qs);
    control<QRadioButton>(page, "optMultiColor")->click();
    QSignalSpy ended(m_wizard.get(), &KickstandWizard::ended);
    // What the user sees while the rebuild is started.
    bool hourglass = false;
    bool buttonsEnabled = true;
    m_bench.starter.refusal = [&](const fixtures::RecordingStarter::Start &) {
        hourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        for (const char *name : {"cmdBack", "cmdFinish", "cmdCancel"})
            buttonsEnabled = buttonsEnabled && control<QPushButton>(page, name)->isEnabled();
        return QString();
    };
    m_bench.prompter.messages.clear();
    const qint64 before = m_bench.clock.elapsedMs();
    // The pause after the rebuild starts runs on the clock: move it on once it has begun.
    QTimer::singleShot(0, this, [this] { m_bench.clock.advanceToNextTimer(); });
    QTest::mouseClick(control<QPushButton>(page, "cmdFinish"), Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QVERIFY(m_bench.prompter.messages.isEmpty());
    QCOMPARE(m_bench.clock.elapsedMs() - before, qint64(3000));
    QCOMPARE(m_bench.starter.programs(), QStringList{u"Corbelon"_qs});
    QCOMPARE(m_bench.starter.starts[0].arguments, QStringList{u"/n"_qs});
    QVERIFY(hourglass);
    QVERIFY(!buttonsEnabled);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!m_wizard->firstPage()->isVisible());

    QCOMPARE(bytesOf(QDir(m_bench.folders.windows()).filePath(u"Venuebook.ini"_qs)),
             QByteArray("[UsersFirstTCPPIPDevice]\r\nPort=Com1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\n"
                        "Wireless=0\r\nTCPIP=1\r\nIPPort=3001\r\n[Devices]\r\nDevice1=UsersFirstTCPPIPDevice\r\n"
                        "[DefaultDevice]\r\nDefault=UsersFirstTCPPIPDevice\r\n"));
    QCOMPARE(bytesOf(QDir(m_bench.folders.windows()).filePath(u"Quillpad.ini"_qs)),
             QByteArray("[Settings]\r\nSeriesName=Korvella 8300\r\nMenuItems=7FFFF,03FFF,01FFF,003FF,07FFF,001FF\r\n"));
    const QByteArray mimicor = bytesOf(QDir(m_bench.folders.install()).filePath(u"mimicor.ini"_qs));
    QVERIFY(
        mimicor.contains("D007=Korvella 8300 128x32,128,32,64,1FFFF,7FFFF,7F\r\n[Settings]\r\n"
                         "cmdInfo=Korvella 8300 128x32,128,32,64,1FFFF,7FFFF,7F\r\nExtendedMem=1\r\nRgbDotPics=1\r\n"));
    QCOMPARE(bytesOf(QDir(m_bench.folders.install()).filePath(u"SITE.DAT"_qs)),
             QByteArray("UsersFirstTCPIPSite;32772;1;UsersFirstTCPPIPDevice;10.1.2.3;;0;00;;None;None;None;"
                        "0;2;175;0;1;12;4;144;-1;0;0;1;0;0;0;10;;;1\r\n"));
}

QTEST_MAIN(tst_KickstandWizard)
#include "tst_KickstandWizard.moc"
