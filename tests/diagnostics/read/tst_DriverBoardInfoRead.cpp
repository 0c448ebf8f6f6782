#include "RelayedDevicesBench.h"

#include "diagnostics/read/DriverBoardInfoRead.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using namespace relayed;
using fixtures::FakeSign;

namespace {

const QByteArray AllSix = FirmwareLines + RevisionLines + StatusLines + TemperatureLines + BrightnessLines
    + CalibrationLines;

QByteArray header(const QByteArray &address)
{
    return DriverBoardAddressLine(address, "03", "10", "02");
}

QByteArray silentBoard()
{
    QByteArray lines = "No response for Driver Board FW\r\n"
                       "No response for Read Driver Revision\r\n"
                       "No response for Read Driver Status\r\n"
                       "No response for Driver Board Temperature\r\n";
    for (int level = 0; level < 8; ++level)
        lines += "No response for Read Brightness Level 0" + QByteArray::number(level) + "\r\n";
    for (int colour = 0; colour < 3; ++colour)
        lines += "No response for Read Calibration Records\r\n";
    return lines;
}

BenchSetup reply01(const QByteArray &inner, const QByteArray &reply)
{
    return [inner, reply](ReadBench &b) { b.sign.setCommandReply("01", "EU7F0A03" + inner, reply); };
}

// Stop pressed while sign 01 holds back its answer to `command`.
BenchSetup stopDuring(const QByteArray &command)
{
    return [command](ReadBench &b) {
        b.sign.setCommandReply("01", command, QByteArray());
        QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign,
                         [&b, command](const fixtures::ReceivedPacket &packet) {
                             if (packet.command() == command)
                                 b.globals.gCancelFlag = true;
                         });
    };
}

} // namespace

class tst_DriverBoardInfoRead : public QObject {
    Q_OBJECT
private slots:
    void addressLine();
    void chain_data();
    void chain();
    void stop_data();
    void stop();
    void revisionInTheNumbersGiven();
    void withoutTheDialog();
};

void tst_DriverBoardInfoRead::addressLine()
{
    QCOMPARE(DriverBoardAddressLine("1A", "03", "12", "02"),
             QByteArray("\r\nResponse From Address 1A (channel 03, turbo adapter 12, driver board 02):\r\n"));
}

// Signs 01 and 02 with the same devices, board 02 chosen: what the chain writes, whether it
// ends the run, and the addresses it reached.
void tst_DriverBoardInfoRead::chain_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("all six, both signs") << BenchSetup() << header("01") + AllSix + header("02") + AllSix << false;
    QTest::newRow("a silent board: its no-response lines, then the next sign")
        << BenchSetup([](ReadBench &b) { b.sign.setSelectAnswer("01", TurboAndChannel, "02", std::nullopt); })
        << header("01") + silentBoard() + header("02") + AllSix << false;
    QTest::newRow("EV for Ev ends the chain and the run")
        << reply01("Fv", "EVDB020007\x04")
        << header("01") + "Error occurred while sending Read Driver FW command.\r\n"
               + ResultLines::unrecognizableFor("Unrecognizable response for Read Driver FW", "EVDB020007\x04")
        << true;
    QTest::newRow("temperature false: no brightness, no calibration")
        << reply01("Ft", "ET0072\x04")
        << header("01") + FirmwareLines + RevisionLines + StatusLines
               + "Error occurred while sending Read Driver Temperature command.\r\n"
               + ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Temperature", "ET0072\x04")
        << true;
    QTest::newRow("calibration false: the next sign is still read")
        << reply01("YCR", "XX\x04")
        << header("01") + FirmwareLines + RevisionLines + StatusLines + TemperatureLines + BrightnessLines
               + "Error occurred while sending Read Calibration Records command.\r\n"
               + ResultLines::unrecognizableFor("Unrecognizable response for Read Calibration Records", "XX\x04")
               + header("02") + AllSix
        << false;
    QTest::newRow("a list shorter than its count: the read's own failure, no reply dumped")
        << BenchSetup([](ReadBench &b) { b.select("01,", 2); })
        << header("01") + AllSix + "Error occurred while sending Driver Board Info commands." << true;
    QTest::newRow("modem not connected: the header first")
        << BenchSetup([](ReadBench &b) { b.link.chooseModem(); }) << header("01") + ResultLines::modemNotConnected()
        << true;
}

void tst_DriverBoardInfoRead::chain()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(bool, cancelled);

    ReadBench bench;
    twoSignsWithDevices(bench);
    if (setup)
        setup(bench);
    FakeReadControls dialog = controls();
    const ReadRow row = DriverBoardInfoRow(QLocale::c());

    bench.run(row, &dialog);

    QCOMPARE(bench.results.text(), ReadBench::heading("Read Driver Board Info") + lines);
    QCOMPARE(bench.globals.gCancelFlag, cancelled);
    QCOMPARE(bench.addressesSent().contains("02"), !cancelled);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
}

// After a Stop the steps left send nothing and report nothing; the chain ends and so does the read.
void tst_DriverBoardInfoRead::stop_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("packets");

    QTest::newRow("during the first select") << stopDuring("EU7G0A03EM02") << QByteArray() << 1;
    QTest::newRow("during the firmware read") << stopDuring("EU7F0A03Fv") << QByteArray() << 2;
    QTest::newRow("during brightness level 03")
        << stopDuring("EU7F0A03Fb03")
        << FirmwareLines + RevisionLines + StatusLines + TemperatureLines
               + BrightnessLines.left(BrightnessLines.indexOf("Brightness Level 03"))
        << 16;
}

void tst_DriverBoardInfoRead::stop()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(int, packets);

    ReadBench bench;
    twoSignsWithDevices(bench);
    setup(bench);
    FakeReadControls dialog = controls();
    const ReadRow row = DriverBoardInfoRow(QLocale::c());

    bench.run(row, &dialog);

    QCOMPARE(bench.results.text(), ReadBench::heading("Read Driver Board Info") + header("01") + lines);
    QCOMPARE(bench.sign.packets().size(), packets);
    QVERIFY(bench.globals.gCancelFlag);
}

void tst_DriverBoardInfoRead::revisionInTheNumbersGiven()
{
    ReadBench bench;
    bench.useSerial();
    addDevices(bench.sign, "01");
    FakeReadControls dialog = controls();
    const ReadRow row = DriverBoardInfoRow(QLocale(QLocale::German, QLocale::Germany));

    bench.run(row, &dialog);

    QVERIFY2(bench.results.text().contains("Firmware Revision: version 1,02, build number 0003\r\n"),
             bench.results.text().constData());
}

// The combos cannot be reached: the read's own failure, with no reply to dump.
void tst_DriverBoardInfoRead::withoutTheDialog()
{
    ReadBench bench;
    bench.useSerial();
    addDevices(bench.sign, "01");
    bench.select("01,01,", 2);
    const ReadRow row = DriverBoardInfoRow(QLocale::c());

    bench.run(row, nullptr);

    QCOMPARE(bench.afterHeading(row), QByteArray("Error occurred while sending Driver Board Info commands."));
    QVERIFY(bench.globals.gCancelFlag);
    QVERIFY(bench.sign.packets().isEmpty());
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QVERIFY(bench.services.prompter.messages.first().text.endsWith(
        QStringLiteral("Generated in: frmRead, DriverBoardInfo function")));
}

QTEST_GUILESS_MAIN(tst_DriverBoardInfoRead)
#include "tst_DriverBoardInfoRead.moc"
