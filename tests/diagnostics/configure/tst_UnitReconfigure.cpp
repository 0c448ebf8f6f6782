#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "ShownTexts.h"
#include "UnitFrameControls.h"

#include "diagnostics/configure/UnitReconfigure.h"

#include <functional>

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QByteArray Title = "Set Unit Register";

const QString WarningStart = QStringLiteral(
    "Once the Set Unit Command is sent, there will be a 10 to 30 second delay (while the sign resets) before the "
    "software will verify the command was received properly.  ");
const QString EachAddress = WarningStart + QStringLiteral("This will occur for each address you are sending to.");
const QString SerialDataAndMore =
    WarningStart + QStringLiteral("This will occur once for the Serial Data change.  Any additional changes will also "
                                  "require this to happen one more time for each address.");
const QString SerialDataOnly = WarningStart + QStringLiteral("This will occur once.");
const QString SerialDataWarning = QStringLiteral(
    "If you are communicating through a peripheral device (e.g. modem or wireless transceiver), changing the "
    "displays baud rate and data format could cause communication problems.  Do you wish to continue?");

using FrameSetup = std::function<void(UnitFrameControls &, ReadBench &)>;

// Signs 01 and 02 with their unit registers.
void unitSigns(ConfigureBench &b)
{
    for (const char *address : {"01", "02"}) {
        b.sign.setRegister(address, "U1", "00000000");
        b.sign.setRegister(address, "U2", "00");
        b.sign.setRegister(address, "U4", "07");
    }
}

} // namespace

Q_DECLARE_METATYPE(FrameSetup)

class tst_UnitReconfigure : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void nothingChecked();
    void dispatch_data();
    void dispatch();
    void resetWaitsForTheRestart_data();
    void resetWaitsForTheRestart();
    void resetThatFailedIsNotWaitedFor();
};

// What is refused, in the order the checks are made: nothing is sent, nothing written, the
// pointer left alone.
void tst_UnitReconfigure::refusals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<FrameSetup>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString masterOrSlave = QStringLiteral("You must select whether the sign should be set as a Master or a Slave.");
    const QString masterSlaveOrSecondary = QStringLiteral(
        "You must select whether the sign should be set as a Master, a Slave, or a Secondary Master.");
    const QString noColumns = QStringLiteral("You must enter the Columns Size of the sign.");
    const QString noRows = QStringLiteral("You must enter the Row Size of the sign.");
    const QString badColumns = QStringLiteral("The Columns Size of the sign must be a number from 0 to 65535.");
    const QString badRows = QStringLiteral("The Row Size of the sign must be a number from 0 to 65535.");
    const QString everySign = QStringLiteral(
        "A serial address can not be set with All Addresses: every sign would take the same address.  Select the "
        "one address to change.");
    const QString oneAtATime = QStringLiteral(
        "A serial address can be set on one sign at a time.  Select only the address to change.");
    const QString zeroZero = QStringLiteral("The serial address can not be 00: 00 reaches every sign.");

    const auto noMasterSlave = [](UnitFrameControls &f, ReadBench &) {
        f.check("chkUnitConfig");
        f.size("", "");
    };
    QTest::newRow("Master/Slave before the size, Elderline")
        << 0 << FrameSetup(noMasterSlave) << masterOrSlave << QStringLiteral("cboMasterSlave(0)");
    QTest::newRow("Master/Slave before the size, Wexmoor/Kelvane")
        << 2 << FrameSetup(noMasterSlave) << masterSlaveOrSecondary << QStringLiteral("cboMasterSlave(2)");
    QTest::newRow("both sizes empty")
        << 1 << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.size("", ""); }) << noColumns
        << QStringLiteral("txtColumnSize(1)");
    QTest::newRow("rows empty")
        << 0 << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.size("120", ""); }) << noRows
        << QStringLiteral("txtRowSize(0)");
    QTest::newRow("an empty row box before a bad column box")
        << 0 << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.size("12x", ""); }) << noRows
        << QStringLiteral("txtRowSize(0)");
    QTest::newRow("columns no number")
        << 0 << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.size("12x", "16"); }) << badColumns
        << QStringLiteral("txtColumnSize(0)");
    QTest::newRow("columns negative")
        << 2 << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.size("-1", "16"); }) << badColumns
        << QStringLiteral("txtColumnSize(2)");
    QTest::newRow("rows past 65535")
        << 1 << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.size("120", "65536"); }) << badRows
        << QStringLiteral("txtRowSize(1)");
    // With the serial data format also chosen: nothing may go out before the refusal.
    QTest::newRow("a serial address for all signs")
        << 0 << FrameSetup([](UnitFrameControls &f, ReadBench &b) {
               f.check("chkSerialData");
               f.serialAddress("0", "5");
               b.selectAll();
           })
        << everySign << QStringLiteral("chkSerialAdrs(0)");
    QTest::newRow("a serial address for two signs")
        << 1 << FrameSetup([](UnitFrameControls &f, ReadBench &b) {
               f.check("chkSerialData");
               f.serialAddress("0", "5");
               b.select("01,02,", 2);
           })
        << oneAtATime << QStringLiteral("chkSerialAdrs(1)");
    QTest::newRow("serial address 00")
        << 2 << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.serialAddress("0", "0"); }) << zeroZero
        << QStringLiteral("cboFirstAdrsDigit(2)");
    QTest::newRow("a bad size before a serial address for all signs")
        << 0 << FrameSetup([](UnitFrameControls &f, ReadBench &b) {
               f.size("1.5", "16");
               f.serialAddress("0", "5");
               b.selectAll();
           })
        << badColumns << QStringLiteral("txtColumnSize(0)");
}

void tst_UnitReconfigure::refusals()
{
    QFETCH(int, index);
    QFETCH(FrameSetup, setup);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ConfigureBench b;
    unitSigns(b);
    UnitFrameControls frame(b.controls, qint16(index));
    setup(frame, b.bench);

    b.run([index](ConfigureRun &run) { SetUnit(run, qint16(index)); });

    verifyRefused(b, message, focus);
    QCOMPARE(b.bench.services.prompter.messages.first().buttons, Prompter::Buttons::Ok);
    QVERIFY(b.controls.busy.isEmpty());
}

// The restart warning comes first, then the note that nothing was chosen.
void tst_UnitReconfigure::nothingChecked()
{
    ConfigureBench b;
    unitSigns(b);
    UnitFrameControls frame(b.controls, 1);

    b.run([](ConfigureRun &run) { SetUnit(run, 1); });

    QVERIFY(b.status().isEmpty());
    QVERIFY(b.sent().isEmpty());
    QCOMPARE(shownTexts(b), (QStringList{EachAddress, QStringLiteral("You must select a Register Command to set")}));
    QCOMPARE(b.bench.services.prompter.messages.last().icon, Prompter::Icon::Information);
    QCOMPARE(b.controls.busy, (QList<bool>{true, false}));
}

// Which routines run (seen in the commands the signs get), in which order, and which
// restart warning comes first.
void tst_UnitReconfigure::dispatch_data()
{
    QTest::addColumn<FrameSetup>("setup");
    QTest::addColumn<QList<Prompter::Answer>>("answers");
    QTest::addColumn<QString>("warning"); // the first box; empty: no restart warning
    QTest::addColumn<QByteArrayList>("sent");

    // The serial data format's warning and question; the restart warning's OK before them.
    const QList<Prompter::Answer> yesNo = {Prompter::Answer::Yes, Prompter::Answer::No};
    const QList<Prompter::Answer> okYesNo = QList<Prompter::Answer>{Prompter::Answer::Ok} + yesNo;
    const auto all = [](ReadBench &b) { b.selectAll(); };
    const auto one = [](ReadBench &) {};

    QTest::newRow("serial data only, all addresses")
        << FrameSetup([all](UnitFrameControls &f, ReadBench &b) { f.check("chkSerialData"); all(b); }) << yesNo
        << SerialDataWarning << QByteArrayList{"00 EU407"};
    QTest::newRow("serial data only, selected")
        << FrameSetup([one](UnitFrameControls &f, ReadBench &b) { f.check("chkSerialData"); one(b); }) << okYesNo
        << SerialDataOnly << QByteArrayList{"01 EU407", "01 FU4"};
    QTest::newRow("serial data and size, selected: serial data first")
        << FrameSetup([](UnitFrameControls &f, ReadBench &) {
               f.check("chkSerialData");
               f.size("120", "16");
           })
        << okYesNo << SerialDataAndMore << QByteArrayList{"01 EU407", "01 FU4", "01 EU100780010", "01 FU1"};
    QTest::newRow("serial data and size, all addresses")
        << FrameSetup([all](UnitFrameControls &f, ReadBench &b) {
               f.check("chkSerialData");
               f.size("120", "16");
               all(b);
           })
        << yesNo << SerialDataWarning << QByteArrayList{"00 EU407", "00 EU100780010"};
    QTest::newRow("serial data declined, registers written all the same")
        << FrameSetup([](UnitFrameControls &f, ReadBench &) {
               f.check("chkSerialData");
               f.runMode(2);
           })
        << QList<Prompter::Answer>{Prompter::Answer::Ok, Prompter::Answer::No} << SerialDataAndMore
        << QByteArrayList{"01 EU202", "01 FU2"};
    QTest::newRow("test mode only, all addresses")
        << FrameSetup([all](UnitFrameControls &f, ReadBench &b) { f.runMode(1); all(b); })
        << QList<Prompter::Answer>{} << EachAddress << QByteArrayList{"00 EU201"};
    QTest::newRow("size only, selected")
        << FrameSetup([](UnitFrameControls &f, ReadBench &) { f.size("120", "16"); }) << QList<Prompter::Answer>{}
        << EachAddress << QByteArrayList{"01 EU100780010", "01 FU1"};
    QTest::newRow("reset, the other boxes not looked at")
        << FrameSetup([](UnitFrameControls &f, ReadBench &) {
               f.check("chkResettoDip");
               f.check("chkSerialData");
               f.size("120", "16");
           })
        << QList<Prompter::Answer>{} << QString() << QByteArrayList{"01 EUN"};
}

void tst_UnitReconfigure::dispatch()
{
    QFETCH(FrameSetup, setup);
    QFETCH(QList<Prompter::Answer>, answers);
    QFETCH(QString, warning);
    QFETCH(QByteArrayList, sent);

    ConfigureBench b;
    unitSigns(b);
    for (Prompter::Answer answer : answers)
        b.bench.services.prompter.answers.enqueue(answer);
    UnitFrameControls frame(b.controls, 0);
    setup(frame, b.bench);

    b.run([](ConfigureRun &run) { SetUnit(run, 0); });

    QCOMPARE(b.sent(), sent);
    const QStringList shown = shownTexts(b);
    QVERIFY(!shown.isEmpty() || warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(shown.first(), warning);
    else
        QVERIFY(!shown.join(QString()).contains(WarningStart));
    const QByteArray status = b.status();
    QVERIFY2(status.startsWith(QByteArray(78, '-') + "\r\n\r\n" + Title + "\r\n"), status.constData());
    QVERIFY2(status.endsWith("\r\nDone\r\n") && status.count("Done") == 1, status.constData());
    QCOMPARE(b.controls.busy, (QList<bool>{true, false}));
}

// The reset's own wait: 20 s on the Elderline tab, 30 s on the others; then Stop is enabled
// and the label emptied once more.
void tst_UnitReconfigure::resetWaitsForTheRestart_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("waitMs");
    QTest::newRow("Elderline, all addresses") << 0 << QByteArray("Reset all Units to use Dip Switch settings")
                                              << QStringLiteral("Status: delay 20 seconds for sign(s) reboot")
                                              << qint64(20'000);
    QTest::newRow("8300, all addresses") << 1 << QByteArray("Reset all Units to use Default settings")
                                         << QStringLiteral("Status: delay 30 seconds for sign(s) reboot")
                                         << qint64(30'000);
}

void tst_UnitReconfigure::resetWaitsForTheRestart()
{
    QFETCH(int, index);
    QFETCH(QByteArray, line);
    QFETCH(QString, label);
    QFETCH(qint64, waitMs);

    ConfigureBench b;
    unitSigns(b);
    b.bench.selectAll();
    UnitFrameControls frame(b.controls, qint16(index));
    frame.check("chkResettoDip");
    const qint64 start = b.bench.services.clock.elapsedMs();

    b.run([index](ConfigureRun &run) { SetUnit(run, qint16(index)); });

    QCOMPARE(b.sent(), QByteArrayList{"00 EUN"});
    QCOMPARE(b.status(), ConfigureBench::transcript(
                             Title, {line, "Can not read back the broadcast to all addresses.", "Done"}));
    QVERIFY(b.bench.services.clock.elapsedMs() - start >= waitMs);
    QCOMPARE(b.controls.statusLabels, (QStringList{label, QString(), QString()}));
    QCOMPARE(b.controls.stopEnabled, (QList<bool>{false, true, true}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

void tst_UnitReconfigure::resetThatFailedIsNotWaitedFor()
{
    ConfigureBench b;
    unitSigns(b);
    b.missingLink(QStringLiteral("serial"));
    UnitFrameControls frame(b.controls, 2);
    frame.check("chkResettoDip");

    b.run([](ConfigureRun &run) { SetUnit(run, 2); });

    QCOMPARE(b.status(), ConfigureBench::transcript(Title, {"Com Port error", "Done"}));
    QCOMPARE(b.controls.statusLabels, QStringList{QString()});
    QCOMPARE(b.controls.stopEnabled, QList<bool>{true});
    QCOMPARE(b.controls.busy, (QList<bool>{true, false}));
}

QTEST_MAIN(tst_UnitReconfigure)
#include "tst_UnitReconfigure.moc"
