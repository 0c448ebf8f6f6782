#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/forms/actions/frmReadInternalTemp.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include "tests/fixtures/Controls.h"

#include <QTest>

using namespace diagnostics;
using diagnostics::forms::frmReadInternalTemp;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

enum class Route { Serial, Tcp };

const QByteArray internal77 = "Address 01 Internal Temperature = +077 degrees F\r\n";
const QByteArray stopped = "Stopped Continuous Read Temperature\r\n";

// The program's context with the main window's results box and buttons, and a fake sign
// whose sign 01 reads 25 degrees Celsius inside; the address list holds 01.
struct Bench {
    LinkTestServices services;
    DiagnosticsContext &context = services.context;
    Globals &globals = services.globals;
    SignLink &link = services.context.link;
    FakeSign sign{&services.clock};
    SerialLineClosedFirst closeFirst{services.context.link.SaxComm1()};
    int &mainButtonsEnabled = services.mainButtons.enabled;

    Bench()
    {
        StartDailyLog(context);
        globals.gSignTypeCode = "Z";
        sign.setRegister("01", "T", "0025 ");
        selectAddresses("01,");
    }

    void use(Route route, const QString &device = {})
    {
        if (route == Route::Tcp) {
            QVERIFY(sign.startTcp());
            link.chooseTCPIP();
            globals.gIPAddress = QStringLiteral("127.0.0.1");
            globals.gPort = QString::number(sign.tcpPort());
            // As the main window does before it opens the window.
            link.MakeTcpipConnection();
            QVERIFY(link.IsEtherConnected());
            return;
        }
        QString path = device;
        if (path.isEmpty()) {
            QVERIFY(sign.startPty());
            path = sign.ptyPath();
        }
        QVERIFY(fixtures::mapComPort(3, path));
        link.chooseSerial();
        globals.gSerialComPort = QStringLiteral("COM3");
        globals.gBaudRate = QStringLiteral("9600");
        globals.gDataFormat = QStringLiteral("N,8,1");
    }
    void selectAddresses(const QByteArray &list)
    {
        context.addresses = AddressSelection{false, list};
        globals.gNumberOfAdrs = qint16(list.count(','));
    }
};

// The controls of the window, found as a test finds them.
struct Window {
    frmReadInternalTemp dialog;
    explicit Window(DiagnosticsContext &context) : dialog(context) {}
    template <typename T>
    T *find(const char *name) const
    {
        return fixtures::control<T>(dialog, name);
    }
    QRadioButton *optInternalTemp = find<QRadioButton>("optInternalTemp");
    QRadioButton *optExternalTemp = find<QRadioButton>("optExternalTemp");
    QComboBox *cboHowOften = find<QComboBox>("cboHowOften");
    QPlainTextEdit *rtbITempResults = find<QPlainTextEdit>("rtbITempResults");
    QPushButton *cmdSelectAdrs = find<QPushButton>("cmdSelectAdrs");
    QPushButton *cmdStart = find<QPushButton>("cmdStart");
    QPushButton *cmdStop = find<QPushButton>("cmdStop");
    QPushButton *cmdExit = find<QPushButton>("cmdExit");

    QList<bool> buttons() const
    {
        return {cmdSelectAdrs->isEnabled(), cmdStart->isEnabled(), cmdStop->isEnabled(), cmdExit->isEnabled()};
    }
    const QByteArray &results() const { return dialog.results().text(); }
};

const QList<bool> allEnabled{true, true, true, true};
const QList<bool> reading{false, false, true, false};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Route)

class tst_frmReadInternalTemp : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void tickSchedule_data();
    void tickSchedule();
    void replies_data();
    void replies();
    void stopDuringASweep_data();
    void stopDuringASweep();
    void portThatDidNotOpenIsTriedAgain();
    void closing_data();
    void closing();
};

void tst_frmReadInternalTemp::layout()
{
    Bench bench;
    bench.globals.gCancelFlag = true;
    bench.globals.gComPortError = true;
    int addressDialogs = 0;
    frmReadInternalTemp dialog(bench.context, nullptr, [&] { ++addressDialogs; });
    Window w{bench.context};
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Continuous Read Temperature"));
    QVERIFY(w.dialog.windowFlags() & Qt::Tool);
    QVERIFY(!(w.dialog.windowFlags()
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w.optInternalTemp->text(), QStringLiteral("Internal Temperature"));
    QCOMPARE(w.optInternalTemp->toolTip(), QStringLiteral("FTI"));
    QCOMPARE(w.optExternalTemp->text(), QStringLiteral("External Temperature"));
    QCOMPARE(w.optExternalTemp->toolTip(), QStringLiteral("FT"));
    QVERIFY(w.optInternalTemp->isChecked());
    QCOMPARE(w.find<QLabel>("lblHowOften")->text(), QStringLiteral("How Often to Read Temperature:"));
    QStringList periods;
    for (int k = 0; k < w.cboHowOften->count(); ++k)
        periods << w.cboHowOften->itemText(k);
    QCOMPARE(periods, (QStringList{u"15 Seconds"_qs, u"30 Seconds"_qs, u"45 Seconds"_qs, u"1 Minute"_qs,
                                   u"1.5 Minutes"_qs, u"2 Minutes"_qs}));
    QCOMPARE(w.cboHowOften->currentIndex(), 0);
    QVERIFY(!w.cboHowOften->isEditable());
    QCOMPARE(w.find<QGroupBox>("fraResults")->title(), QStringLiteral("Results:"));
    QCOMPARE((QStringList{w.cmdSelectAdrs->text(), w.cmdStart->text(), w.cmdStop->text(), w.cmdExit->text()}),
             (QStringList{u"Select &Address"_qs, u"&Start"_qs, u"S&top"_qs, u"&Exit"_qs}));
    QCOMPARE(w.buttons(), allEnabled);
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gComPortError);

    dialog.findChild<QPushButton *>(u"cmdSelectAdrs"_qs)->click();
    QCOMPARE(addressDialogs, 1);
}

void tst_frmReadInternalTemp::tickSchedule_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("changeAt"); // ms of the clock; -1: no change
    QTest::addColumn<int>("changeTo");
    QTest::addColumn<QList<qint64>>("sweeps");
    auto every = [](qint64 step, qint64 last) {
        QList<qint64> times;
        for (qint64 t = 0; t <= last; t += step)
            times << t;
        return times;
    };
    QTest::newRow("15 Seconds") << 0 << -1 << 0 << every(15000, 240000);
    QTest::newRow("30 Seconds") << 1 << -1 << 0 << every(30000, 240000);
    QTest::newRow("45 Seconds") << 2 << -1 << 0 << every(45000, 240000);
    QTest::newRow("1 Minute") << 3 << -1 << 0 << every(60000, 240000);
    QTest::newRow("1.5 Minutes") << 4 << -1 << 0 << every(90000, 240000);
    QTest::newRow("2 Minutes") << 5 << -1 << 0 << every(120000, 240000);
    // A new period counts its 30-second ticks afresh from the change.
    QTest::newRow("1.5 to 2 Minutes after two ticks") << 4 << 70000 << 5 << QList<qint64>{0, 180000};
    QTest::newRow("2 to 1.5 Minutes after three ticks") << 5 << 100000 << 4 << QList<qint64>{0, 180000};
}

void tst_frmReadInternalTemp::tickSchedule()
{
    QFETCH(int, period);
    QFETCH(int, changeAt);
    QFETCH(int, changeTo);
    QFETCH(QList<qint64>, sweeps);
    Bench bench;
    bench.use(Route::Serial);
    QList<qint64> times;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.link,
                     [&] { times << bench.services.clock.elapsedMs(); });
    Window w{bench.context};
    w.cboHowOften->setCurrentIndex(period);

    w.cmdStart->click();
    while (bench.services.clock.elapsedMs() < 240000) {
        bench.services.clock.advance(10000);
        if (bench.services.clock.elapsedMs() == changeAt)
            w.cboHowOften->setCurrentIndex(changeTo);
    }

    QCOMPARE(times, sweeps);
    QCOMPARE(w.results(), internal77.repeated(sweeps.size()));
    QCOMPARE(w.buttons(), reading);
    w.cmdStop->click();
    QCOMPARE(w.results(), internal77.repeated(sweeps.size()) + stopped);
    QCOMPARE(bench.services.clock.dueOf(w.dialog.reading().timer()), std::nullopt);
    QCOMPARE(w.buttons(), allEnabled);
}

void tst_frmReadInternalTemp::replies_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("internal");
    QTest::addColumn<QByteArray>("data"); // "-": garbage without "ET"
    QTest::addColumn<QByteArray>("line");
    const QByteArray unrecognizable = "Unrecognizable response  from address 01\r\nResponse: #%&?garbage[7F][04]\r\n";

    QTest::newRow("serial, 13 characters") << Route::Serial << true << QByteArray("0025 ") << internal77;
    QTest::newRow("tcp, 13 characters to FT are converted")
        << Route::Tcp << false << QByteArray("-0201") << QByteArray("Address 01 Internal Temperature = 0-4 degrees F\r\n");
    QTest::newRow("serial, 12 characters to FTI stand as they are")
        << Route::Serial << true << QByteArray("+072") << QByteArray("Address 01 External Temperature is +072 degrees F\r\n");
    QTest::newRow("tcp, 12 characters, no reading")
        << Route::Tcp << false << QByteArray("-127") << QByteArray("Address 01 External Temperature is NA\r\n");
    QTest::newRow("serial, no ET") << Route::Serial << true << QByteArray("-") << unrecognizable;
    QTest::newRow("tcp, no ET") << Route::Tcp << false << QByteArray("-") << unrecognizable;
}

void tst_frmReadInternalTemp::replies()
{
    QFETCH(Route, route);
    QFETCH(bool, internal);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, line);
    Bench bench;
    bench.use(route);
    if (data == "-")
        bench.sign.answerGarbage("01");
    else
        bench.sign.setRegister("01", "T", data);
    bench.services.mainResults.append("earlier results");
    Window w{bench.context};
    w.dialog.show();
    if (!internal)
        QTest::mouseClick(w.optExternalTemp, Qt::LeftButton, {}, QPoint(5, w.optExternalTemp->height() / 2));

    // Two sweeps: at once and on the first tick.
    w.cmdStart->click();
    bench.services.clock.advance(15000);
    w.cmdStop->click();

    QCOMPARE(w.results(), line + line + stopped);
    QTRY_COMPARE(w.rtbITempResults->toPlainText(),
             QString::fromLatin1(line + line + stopped).replace(u"\r\n"_qs, u"\n"_qs));
    QVERIFY(bench.services.prompter.messages.isEmpty());
    QCOMPARE(bench.services.mainResults.text(), QByteArray());
    QCOMPARE(bench.sign.packets().size(), 2);
    const fixtures::ReceivedPacket &frame = bench.sign.packets().first();
    QCOMPARE(frame.raw, ":FF010064" + QByteArray(5, '\0') + "\x01Z01\x02" + (internal ? "FTI" : "FT") + "\x04\r\n");
}

void tst_frmReadInternalTemp::stopDuringASweep_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<int>("sweepsDone");
    // Every sweep waits out four silent signs, 20 s, longer than the period of 15 s. The
    // timer starts after the first sweep, at 20 s, so sweeps start at 0, 35 and 65 s: the
    // tick at 50 s falls due during a sweep.
    QTest::newRow("during the third sweep") << 66000 << 2;
    QTest::newRow("during the first sweep, before the timer runs") << 2000 << 0;
}

void tst_frmReadInternalTemp::stopDuringASweep()
{
    QFETCH(int, stopAt);
    QFETCH(int, sweepsDone);
    Bench bench;
    bench.use(Route::Serial);
    for (const char *address : {"01", "02", "03", "04"})
        bench.sign.staySilent(address);
    bench.selectAddresses("01,02,03,04,");
    Window w{bench.context};
    QList<QList<bool>> buttonsWhileSweeping;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &w.dialog, [&] { buttonsWhileSweeping << w.buttons(); });
    const std::unique_ptr<platform::ClockTimer> technician = bench.services.clock.createTimer();
    technician->setSingleShot(true);
    QObject::connect(technician.get(), &platform::ClockTimer::timeout, &w.dialog, [&] { w.cmdStop->click(); });
    technician->start(stopAt);
    // Two movers: a sweep that a tick starts runs inside one of them, the other keeps the
    // clock going meanwhile.
    runClock(bench.services.clock, &bench.link, 500);
    runClock(bench.services.clock, &w.dialog, 500);

    w.cmdStart->click();
    QTRY_VERIFY(!w.dialog.reading().isReading() && !w.dialog.reading().isSweeping());

    QVERIFY(!buttonsWhileSweeping.isEmpty());
    QCOMPARE(buttonsWhileSweeping, QList<QList<bool>>(buttonsWhileSweeping.size(), reading));
    QByteArray silence;
    for (const char *address : {"01", "02", "03", "04"})
        silence += "No response from address " + QByteArray(address) + "\r\n";
    // The line of the sign the sweep was waiting for follows the Stop line.
    QCOMPARE(w.results(), silence.repeated(sweepsDone) + stopped + "No response from address 01\r\n");
    QCOMPARE(bench.services.clock.dueOf(w.dialog.reading().timer()), std::nullopt);
    QVERIFY(!bench.globals.gCancelFlag);
    QCOMPARE(w.buttons(), allEnabled);
}

void tst_frmReadInternalTemp::portThatDidNotOpenIsTriedAgain()
{
    Bench bench;
    bench.use(Route::Serial, u"/nonexistent/ttyX"_qs);
    QVERIFY(bench.sign.startPty());
    Window w{bench.context};

    w.cmdStart->click();
    QCOMPARE(w.results(), QByteArray("Com Port error \r\n"));
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Critical);
    // The timer runs on; the buttons are free again.
    QVERIFY(bench.services.clock.dueOf(w.dialog.reading().timer()));
    QCOMPARE(w.buttons(), allEnabled);

    QVERIFY(fixtures::mapComPort(3, bench.sign.ptyPath()));
    bench.services.clock.advance(15000);
    QCOMPARE(w.results(), "Com Port error \r\n" + internal77);

    // Exit between two sweeps ends the reading with the window.
    w.cmdExit->click();
    QCOMPARE(bench.services.clock.dueOf(w.dialog.reading().timer()), std::nullopt);
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_frmReadInternalTemp::closing_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("disableLogging");
    QTest::addColumn<bool>("logged");
    QTest::newRow("after a reading") << true << false << true;
    QTest::newRow("logging disabled") << true << true << false;
    QTest::newRow("nothing read") << false << false << false;
}

void tst_frmReadInternalTemp::closing()
{
    QFETCH(bool, read);
    QFETCH(bool, disableLogging);
    QFETCH(bool, logged);
    Bench bench;
    bench.use(Route::Serial);
    bench.globals.gDisableLogging = disableLogging;
    Window w{bench.context};
    w.dialog.show();

    if (read) {
        w.cmdStart->click();
        // Closing the window while it reads stops the reading instead.
        QTest::keyClick(&w.dialog, Qt::Key_Escape);
        QVERIFY(w.dialog.isVisible());
        QCOMPARE(w.results(), internal77 + stopped);
        QCOMPARE(bench.services.clock.dueOf(w.dialog.reading().timer()), std::nullopt);
        QCOMPARE(bench.mainButtonsEnabled, 0);
    }
    platform::SerialControl &port = bench.link.SaxComm1();
    port.setPortName(bench.globals.gSerialComPort);
    port.setSettings(u"9600,N,8,1"_qs);
    port.setPortOpen(true);
    QVERIFY(port.portOpen());

    w.cmdExit->click();

    QVERIFY(!w.dialog.isVisible());
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.link.SaxComm1().portOpen());
    QCOMPARE(bench.mainButtonsEnabled, 1);
    const QByteArray log = contentsOf(bench.globals.gLogFilePath);
    if (!logged) {
        QCOMPARE(log, QByteArray());
        return;
    }
    QCOMPARE(log, bench.globals.gTodaysDate.toLatin1() + ' '
                      + bench.services.clock.now().toString(u"HH:mm:ss"_qs).toLatin1()
                      + "\r\nContinuous Internal Temperature Readings\r\n" + internal77 + stopped + "\r\n");
    QCOMPARE(bench.services.prompter.messages.size(), 0);
}

QTEST_MAIN(tst_frmReadInternalTemp)
#include "tst_frmReadInternalTemp.moc"
