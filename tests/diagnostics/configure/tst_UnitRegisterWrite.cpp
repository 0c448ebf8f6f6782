#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"
#include "ShownTexts.h"
#include "UnitFrameControls.h"

#include "diagnostics/configure/UnitRegisterReadBack.h"
#include "diagnostics/configure/UnitRegisterWrite.h"
#include "diagnostics/link/DiagnosticsSettings.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString PhotocellNote = QStringLiteral(
    "If you have an Korvella Tintara, Korvella Wexmoor, or Korvella Kelvane sign with a photocell connected, you "
    "will need to set it's address to match your sign.  Click OK to proceed with the address change or click "
    "Cancel to not change your signs address.");
const QString AddQuestion = QStringLiteral("Would you like to add the new address to the address list?");

const QString Delay20 = QStringLiteral("Status: delay 20 seconds for sign(s) reboot");
const QString Delay30 = QStringLiteral("Status: delay 30 seconds for sign(s) reboot");

const QByteArray Size120By16 = "unit size = 120 columns by 16 rows\r\n";

// A sign with the four unit registers.
void unitAt(ConfigureBench &b, const QByteArray &address)
{
    b.sign.setRegister(address, "U1", "00000000");
    b.sign.setRegister(address, "U2", "00");
    b.sign.setRegister(address, "U3", address);
    b.sign.setRegister(address, "U5", "00000000000000000");
}

QByteArray written(const QByteArray &address, const QByteArray &summary)
{
    return "Address " + address + "\r\n" + summary;
}

QByteArray sizeRead(const QByteArray &address, const QByteArray &size = "120 Columns by 16 Rows")
{
    return "Address " + address + " Sign Size\r\n" + size;
}

} // namespace

class tst_UnitRegisterWrite : public QObject {
    Q_OBJECT
private slots:
    void writesThenReadsBackAfterTheRestart_data();
    void writesThenReadsBackAfterTheRestart();
    void oneWriteAndOneWaitPerAddress();
    void allFourInOneWrite();
    void allAddressesWritesOnceWithoutReadBack();
    void readBackVerdicts_data();
    void readBackVerdicts();
    void otherOptionsReadBack();
    void otherOptionsLines_data();
    void otherOptionsLines();
    void optionThatIsNoDigit();
    void serialAddressReadBackOffersTheList_data();
    void serialAddressReadBackOffersTheList();
    void photocellQuestionCanceled();
    void countLargerThanTheList();
    void missingLinks_data();
    void missingLinks();
};

// The sign is silent while it restarts: the read-back comes after a wait that outlasts it,
// 20 s on the Elderline tab and 30 s on the others.
void tst_UnitRegisterWrite::writesThenReadsBackAfterTheRestart_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("restartMs");
    QTest::addColumn<QByteArray>("readBack");

    QTest::newRow("Elderline, restarted in time") << 0 << 19'900 << sizeRead("01");
    QTest::newRow("Elderline, restart longer than the wait") << 0 << 25'000 << QByteArray("No response from address 01");
    QTest::newRow("8300, restart of 29 s") << 1 << 29'900 << sizeRead("01");
    QTest::newRow("Wexmoor/Kelvane, restart of 29 s") << 2 << 29'900 << sizeRead("01");
}

void tst_UnitRegisterWrite::writesThenReadsBackAfterTheRestart()
{
    QFETCH(int, index);
    QFETCH(int, restartMs);
    QFETCH(QByteArray, readBack);

    ConfigureBench b;
    unitAt(b, "01");
    b.sign.setRestartSilence(restartMs);
    UnitFrameControls frame(b.controls, qint16(index));
    frame.size("120", "16");
    const PacketClock clock(b);

    b.run([&](ConfigureRun &run) { RegisterCommands(run, qint16(index)); });

    QCOMPARE(b.sent(), (QByteArrayList{"01 EU100780010", "01 FU1"}));
    QCOMPARE(b.status(), ConfigureBench::lines({written("01", Size120By16), readBack}));
    const int seconds = index == 0 ? 20 : 30;
    QVERIFY2(clock.between(0, 1) >= seconds * 1000, "the read-back did not wait for the restart");
    QCOMPARE(b.controls.statusLabels, (QStringList{index == 0 ? Delay20 : Delay30, QString()}));
    QCOMPARE(b.controls.stopEnabled, (QList<bool>{false, true}));
    QVERIFY(b.controls.busy.isEmpty()); // the caller's hourglass stays on
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// Each address gets its write, its own restart wait and its read-backs before the next;
// a silent sign does not stop the run.
void tst_UnitRegisterWrite::oneWriteAndOneWaitPerAddress()
{
    ConfigureBench b;
    for (const char *address : {"01", "02", "03"})
        unitAt(b, address);
    b.bench.select("01,02,03,", 3);
    b.sign.setRestartSilence(19'000);
    b.sign.staySilent("02");
    UnitFrameControls frame(b.controls, 0);
    frame.runMode(3);

    b.run([](ConfigureRun &run) { RegisterCommands(run, 0); });

    QCOMPARE(b.sent(), (QByteArrayList{"01 EU203", "01 FU2", "02 EU203", "02 FU2", "03 EU203", "03 FU2"}));
    const QByteArray summary = "test mode = Test Match Mode\r\n";
    QCOMPARE(b.status(), ConfigureBench::lines({written("01", summary), "Address 01 Test Mode is Test Match Mode",
                                                written("02", summary), "No response from address 02",
                                                written("03", summary), "Address 03 Test Mode is Test Match Mode"}));
    QCOMPARE(b.controls.statusLabels, (QStringList{Delay20, QString(), Delay20, QString(), Delay20, QString()}));
    QCOMPARE(b.sign.registerData("03", "U2"), QByteArray("03"));
}

// One "E" carries the four registers; each is read back on its own, from the new address.
void tst_UnitRegisterWrite::allFourInOneWrite()
{
    ConfigureBench b;
    unitAt(b, "01");
    b.sign.setRegister("1A", "U3", "1A"); // the sign, once it answers to its new address
    b.sign.setCommandReply("1A", "FU1", FakeSign::framedReply("U1", "00780010"));
    b.sign.setCommandReply("1A", "FU2", FakeSign::framedReply("U2", "03"));
    b.sign.setCommandReply("1A", "FU5", FakeSign::framedReply("U5", "01100010000000000"));
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 0);
    frame.size("120", "16");
    frame.runMode(3);
    frame.serialAddress("1", "A");
    frame.options(0, 1, 1, 0, 1);

    b.run([](ConfigureRun &run) { RegisterCommands(run, 0); });

    QCOMPARE(b.sent(), (QByteArrayList{"01 EU100780010U203U31AU501100010000000000", "1A FU1", "1A FU2", "1A FU3",
                                       "1A FU5"}));
    const QByteArray summary = Size120By16 + "test mode = Test Match Mode\r\n" "serial address = 1A\r\n"
                               "Do not clear memory on power up\r\n" "Unit set as Slave\r\n" "Demo message on\r\n"
                               "Unit set to monochrome\r\n" "Driver height set to 16 high\r\n";
    const QByteArray elderline = " - NA for 7100/7300/8100/Elderline";
    QCOMPARE(b.status(),
             ConfigureBench::lines({written("01", summary), sizeRead("1A"), "Address 1A Test Mode is Test Match Mode",
                                    "Address 1A address register is set to 1A"})
                 + "\r\nAddress 1A Register Configuration\r\n"
                   "Do not clear memory on power up\r\n" "Slave unit\r\n" "Demo message on\r\n"
                   "Monochrome unit" + elderline + "\r\n" "IR disabled" + elderline + "\r\n"
                   "RS485 echo off" + elderline + "\r\n" "Driver 16 high\r\n"
                   "Dimming register OFF" + elderline + "\r\n"
                   "Software simulation mode OFF" + elderline.mid(1) + "\r\n"
                   "Idle mode ON" + elderline + "\r\n");
    QCOMPARE(shownTexts(b), QStringList{AddQuestion});
    QCOMPARE(b.controls.statusLabels, (QStringList{Delay20, QString()}));
}

void tst_UnitRegisterWrite::allAddressesWritesOnceWithoutReadBack()
{
    ConfigureBench b;
    unitAt(b, "01");
    unitAt(b, "02");
    b.bench.selectAll();
    UnitFrameControls frame(b.controls, 2);
    frame.size("120", "16");

    b.run([](ConfigureRun &run) { RegisterCommands(run, 2); });

    QCOMPARE(b.sent(), QByteArrayList{"00 EU100780010"});
    QCOMPARE(b.status(), ConfigureBench::lines({"All units set to: \r\n" + Size120By16,
                                                "Can not read back Register Commands from All Addresses"}));
    QCOMPARE(b.sign.registerData("02", "U1"), QByteArray("00780010"));
    QVERIFY(b.controls.statusLabels.isEmpty());
}

// Sign 01's answer to "FU1"; sign 02 answers as it should, so the run has gone on.
void tst_UnitRegisterWrite::readBackVerdicts_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    const auto replying = [](const QByteArray &reply) {
        return BenchSetup([reply](ReadBench &b) { b.sign.setCommandReply("01", "FU1", reply); });
    };
    const QByteArray framed = FakeSign::framedReply("U1", "00780010");

    QTest::newRow("junk before the prefix") << replying("\x06\x15" + framed) << sizeRead("01");
    QTest::newRow("digits of either case") << replying(FakeSign::framedReply("U1", "007a000A"))
                                           << sizeRead("01", "122 Columns by 10 Rows");
    QTest::newRow("the largest size") << replying(FakeSign::framedReply("U1", "FFFFFFFF"))
                                      << sizeRead("01", "65535 Columns by 65535 Rows");
    // Nothing looks for the word "error": an answer of the right shape is read like any other.
    QTest::newRow("the word error in a valid answer") << replying(FakeSign::framedReply("U1", "error000"))
                                                      << sizeRead("01", "14 Columns by 0 Rows");
    // Shown as it came, with its printable dump.
    const auto unrecognizable = [replying](const char *name, const QByteArray &reply) {
        QTest::newRow(name) << replying(reply) << unrecognizableLine("01", reply);
    };
    unrecognizable("no EOT", framed.chopped(1));
    unrecognizable("a character after the EOT", framed + 'x');
    unrecognizable("another register's answer", FakeSign::framedReply("U4", "07"));
    unrecognizable("no prefix", "\x15\x04");
    unrecognizable("a framed error text", FakeSign::framedReply("U1", "error"));
    unrecognizable("a link failure text is no answer", "error occurred while sending serially command.");
    QTest::newRow("silent") << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); })
                            << QByteArray("No response from address 01");
}

void tst_UnitRegisterWrite::readBackVerdicts()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    unitAt(b, "01");
    unitAt(b, "02");
    b.bench.select("01,02,", 2);
    setup(b.bench);
    UnitFrameControls frame(b.controls, 0);
    frame.size("120", "16");

    b.run([](ConfigureRun &run) { RegisterCommands(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::lines({written("01", Size120By16), line, written("02", Size120By16),
                                                sizeRead("02")}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 EU100780010", "01 FU1", "02 EU100780010", "02 FU1"}));
}

// The options written on the 8300 tab, as the sign reports them.
void tst_UnitRegisterWrite::otherOptionsReadBack()
{
    ConfigureBench b;
    unitAt(b, "01");
    UnitFrameControls frame(b.controls, 1);
    frame.options(1, 2, 0, 1, 1);

    b.run([](ConfigureRun &run) { RegisterCommands(run, 1); });

    QCOMPARE(b.sent(), (QByteArrayList{"01 EU512010010000100000", "01 FU5"}));
    const QByteArray na = " - NA for 8300";
    QCOMPARE(b.status(), ConfigureBench::lines({written("01", "Clear memory on power up\r\n"
                                                              "Unit set as Secondary Master\r\n"
                                                              "Demo message off\r\n"
                                                              "Driver height set to 16 high\r\n"
                                                              "Dimming register set to OFF\r\n"
                                                              "Software simulation mode set to OFF\r\n"
                                                              "Idle mode set to OFF\r\n")})
                             + "\r\nAddress 01 Register Configuration\r\n"
                               "Clear memory on power up\r\n" "Secondary Master unit\r\n" "Demo message off\r\n"
                               "Color unit" + na + "\r\n" "IR disabled" + na + "\r\n" "RS485 echo off" + na + "\r\n"
                               "Driver 16 high\r\n" "Dimming register OFF" + na + "\r\n"
                               "Software simulation mode OFF" + na + "\r\n" "Idle mode OFF\r\n");
    QCOMPARE(b.controls.box.caret(), b.status().size());
}

void tst_UnitRegisterWrite::otherOptionsLines_data()
{
    QTest::addColumn<QByteArray>("options"); // the 17 characters after "EU5"
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("complete");

    const QByteArray elderline = " - NA for 7100/7300/8100/Elderline";
    const QByteArray na8300 = " - NA for 8300";
    const QByteArray wexmoor = " - NA for Wexmoor/Kelvane";
    QTest::newRow("Elderline, all off")
        << QByteArray("00000000000000000") << 0
        << "Do not clear memory on power up\r\nMaster unit\r\nDemo message off\r\n"
           "Monochrome unit" + elderline + "\r\nIR disabled" + elderline + "\r\nRS485 echo off" + elderline
               + "\r\nDriver 8 high\r\nDimming register OFF" + elderline
               + "\r\nSoftware simulation mode OFF- NA for 7100/7300/8100/Elderline\r\nIdle mode ON" + elderline + "\r\n"
        << true;
    QTest::newRow("Wexmoor/Kelvane, all on, dimming set to FF")
        << QByteArray("11111111FF11xxxxx") << 2
        << "Clear memory on power up\r\nSlave unit\r\nDemo message on\r\n"
           "Color unit" + wexmoor + "\r\nIR enabled" + wexmoor + "\r\nRS485 echo on" + wexmoor
               + "\r\nDriver 16 high\r\nDimming register ON and set to 255" + wexmoor
               + "\r\nSoftware simulation mode ON" + wexmoor + "\r\nIdle mode OFF\r\n"
        << true;
    QTest::newRow("a setting in lower case")
        << QByteArray("00000001a0000") << 1
        << "Do not clear memory on power up\r\nMaster unit\r\nDemo message off\r\nMonochrome unit" + na8300
               + "\r\nIR disabled" + na8300 + "\r\nRS485 echo off" + na8300
               + "\r\nDriver 8 high\r\nDimming register ON and set to 160" + na8300
               + "\r\nSoftware simulation mode OFF" + na8300 + "\r\nIdle mode ON\r\n"
        << true;
    // A digit no text is for: nothing for the first three, the note or an empty line after.
    QTest::newRow("7 everywhere, Elderline")
        << QByteArray("77777777777777777") << 0
        << elderline + "\r\n" + elderline + "\r\n" + elderline + "\r\n" + "\r\n" + elderline + "\r\n"
               + elderline.mid(1) + "\r\n" + elderline + "\r\n"
        << true;
    QTest::newRow("7 everywhere, 8300")
        << QByteArray("77777777777777777") << 1
        << na8300 + "\r\n" + na8300 + "\r\n" + na8300 + "\r\n" + "\r\n" + na8300 + "\r\n" + na8300 + "\r\n\r\n"
        << true;
    QTest::newRow("no digit at option 4: the lines before it")
        << QByteArray("012x0000000000000") << 2
        << QByteArray("Do not clear memory on power up\r\nSlave unit\r\n") << false;
    QTest::newRow("no digit at option 12")
        << QByteArray("00000000000 00000") << 1
        << "Do not clear memory on power up\r\nMaster unit\r\nDemo message off\r\nMonochrome unit" + na8300
               + "\r\nIR disabled" + na8300 + "\r\nRS485 echo off" + na8300
               + "\r\nDriver 8 high\r\nDimming register OFF" + na8300
               + "\r\nSoftware simulation mode OFF" + na8300 + "\r\n"
        << false;
    QTest::newRow("cut short") << QByteArray("01") << 0 << QByteArray("Do not clear memory on power up\r\nSlave unit\r\n")
                               << false;
}

void tst_UnitRegisterWrite::otherOptionsLines()
{
    QFETCH(QByteArray, options);
    QFETCH(int, index);
    QFETCH(QByteArray, lines);
    QFETCH(bool, complete);

    const UnitConfigReadBack decoded = DecodeUnitConfigReadBack(options, qint16(index));
    QCOMPARE(decoded.text, lines);
    QCOMPARE(decoded.complete, complete);
}

// The lines before the option stay; the read-back ends through its handler with the reply,
// and the next read-back follows.
void tst_UnitRegisterWrite::optionThatIsNoDigit()
{
    ConfigureBench b;
    unitAt(b, "01");
    unitAt(b, "02");
    b.bench.select("01,02,", 2);
    const QByteArray bad = FakeSign::framedReply("U5", "01x00000000000000");
    b.sign.setCommandReply("01", "FU5", bad);
    UnitFrameControls frame(b.controls, 0);
    frame.options(0, 0, 0, 0, 0);

    b.run([](ConfigureRun &run) { RegisterCommands(run, 0); });

    const QByteArray summary = "Do not clear memory on power up\r\nUnit set as Master\r\nDemo message off\r\n"
                               "Unit set to monochrome\r\nDriver height set to 8 high\r\n";
    const QByteArray status = b.status();
    const QByteArray expectedStart =
        ConfigureBench::lines({written("01", summary)})
        + "\r\nAddress 01 Register Configuration\r\nDo not clear memory on power up\r\nSlave unit\r\n"
        + ConfigureBench::lines({"Error occurred while sending Read Unit Register command.",
                                 unrecognizableLine("01", bad), written("02", summary)})
        + "\r\nAddress 02 Register Configuration\r\n";
    QCOMPARE(status.left(expectedStart.size()), expectedStart);
    QVERIFY(status.endsWith("Idle mode ON - NA for 7100/7300/8100/Elderline\r\n"));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, Prompter::Icon::Exclamation);
    QVERIFY(shown.first().text.startsWith(QStringLiteral("13\r\n")));
    QVERIFY(shown.first().text.endsWith(QStringLiteral("Generated in: frmConfigure, ReadRegisterCommands function")));
}

// The 8300 tab asks first; the new address is read back and may join the list.
void tst_UnitRegisterWrite::serialAddressReadBackOffersTheList_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("storedList");
    QTest::newRow("yes") << true << QByteArray("01,05,") << 2 << QStringLiteral("01,05,");
    QTest::newRow("no") << false << QByteArray("01,") << 1 << QString();
}

void tst_UnitRegisterWrite::serialAddressReadBackOffersTheList()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, list);
    QFETCH(int, count);
    QFETCH(QString, storedList);

    ConfigureBench b;
    unitAt(b, "01");
    b.sign.setRegister("05", "U3", "05");
    b.sign.setRestartSilence(29'000);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Ok);
    b.bench.services.prompter.answers.enqueue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 1);
    frame.serialAddress("0", "5");

    b.run([](ConfigureRun &run) { RegisterCommands(run, 1); });

    QCOMPARE(b.sent(), (QByteArrayList{"01 EU305", "05 FU3"}));
    QCOMPARE(b.sign.registerData("01", "U3"), QByteArray("05"));
    QCOMPARE(b.status(), ConfigureBench::lines({written("01", "serial address = 05\r\n"),
                                                "Address 05 address register is set to 05"}));
    QCOMPARE(shownTexts(b), (QStringList{PhotocellNote, AddQuestion}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown[0].buttons, Prompter::Buttons::OkCancel);
    QCOMPARE(shown[1].buttons, Prompter::Buttons::YesNo);
    for (const auto &box : shown) {
        QCOMPARE(box.icon, Prompter::Icon::None);
        QCOMPARE(box.title, QStringLiteral("Diagnostics"));
    }
    QCOMPARE(b.controls.statusLabels, (QStringList{Delay30, QString()}));
    QCOMPARE(b.context.addresses.text, list);
    QCOMPARE(int(b.globals.gNumberOfAdrs), count);
    QCOMPARE(settings::Read(b.context.settings, settings::section::AppSettings, settings::key::AdrsList), storedList);
}

void tst_UnitRegisterWrite::photocellQuestionCanceled()
{
    ConfigureBench b;
    unitAt(b, "01");
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Cancel);
    UnitFrameControls frame(b.controls, 2);
    frame.size("120", "16");
    frame.serialAddress("0", "5");

    b.run([](ConfigureRun &run) { RegisterCommands(run, 2); });

    QCOMPARE(b.status(), ConfigureBench::lines({"Change address canceled"}));
    QVERIFY(b.sent().isEmpty());
    QCOMPARE(shownTexts(b), QStringList{PhotocellNote});
}

// Error 5 at the address the list lacks; this routine holds no reply, so none follows the
// error phrase, though the read-back before it had one.
void tst_UnitRegisterWrite::countLargerThanTheList()
{
    ConfigureBench b;
    unitAt(b, "01");
    b.bench.select("01,", 2);
    UnitFrameControls frame(b.controls, 0);
    frame.size("120", "16");

    b.run([](ConfigureRun &run) { RegisterCommands(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::lines({written("01", Size120By16), sizeRead("01"),
                                                "Error occurred while sending Set Unit Register command."}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.startsWith(QStringLiteral("The software was unable to determine what was returned")));
    QVERIFY(shown.first().text.endsWith(QStringLiteral("Generated in: frmConfigure, RegisterCommands function")));
}

// A missing link ends the routine with its line; with All Addresses too, so that the box
// does not end in "Done" without a word of the failure.
void tst_UnitRegisterWrite::missingLinks_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("allAddresses");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("modem not dialled") << QStringLiteral("modem") << false << QByteArray("Modem not connected");
    QTest::newRow("no network connection, all addresses") << QStringLiteral("tcp") << true
                                                          << QByteArray("No TCPIP connection");
    QTest::newRow("serial port that does not open") << QStringLiteral("serial") << false
                                                    << QByteArray("Com Port error");
}

void tst_UnitRegisterWrite::missingLinks()
{
    QFETCH(QString, route);
    QFETCH(bool, allAddresses);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    unitAt(b, "01");
    if (allAddresses)
        b.bench.selectAll();
    b.missingLink(route);
    UnitFrameControls frame(b.controls, 0);
    frame.size("120", "16");

    b.run([](ConfigureRun &run) { RegisterCommands(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::lines({line}));
    QVERIFY(b.sent().isEmpty());
    QVERIFY(b.controls.statusLabels.isEmpty());
}

QTEST_MAIN(tst_UnitRegisterWrite)
#include "tst_UnitRegisterWrite.moc"
