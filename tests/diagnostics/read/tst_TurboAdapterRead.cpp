#include "RelayedDevicesBench.h"

#include "diagnostics/read/TurboAdapterRead.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using namespace relayed;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QByteArray FirmwareOf02 = ResultLines::responseFrom("02") + "Turbo Adapter FW: TA020001\r\n";

BenchSetup reply01(const QByteArray &reply)
{
    return [reply](ReadBench &b) { b.sign.setCommandReply("01", "EU7G0A03Fv", reply); };
}

} // namespace

class tst_TurboAdapterRead : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void replies_data();
    void replies();
    void command_data();
    void command();
    void turboOncePerRunChannelPerAddress();
};

void tst_TurboAdapterRead::decode_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("as received") << QByteArray("Ev1A 2b-3C\x04") << QByteArray("Turbo Adapter FW: 1A 2b-3C\r\n");
    QTest::newRow("first Ev counts") << QByteArray("xEvEv123456\x04") << QByteArray("Turbo Adapter FW: Ev123456\r\n");
    QTest::newRow("cut short, not read past the end") << QByteArray("Ev12") << QByteArray("Turbo Adapter FW: 12\r\n");
}

void tst_TurboAdapterRead::decode()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, line);
    QCOMPARE(DecodeTurboAdapterFW(reply), line);
}

// Signs 01 and 02, 01 answering as given: its lines, and whether 02 is read after it.
void tst_TurboAdapterRead::replies_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("box");

    const QByteArray framed = FakeSign::framedReply("v", "TA010001");
    const QByteArray failure = "Error occurred while sending Turbo Adapter FW command.";
    QTest::newRow("accepted") << BenchSetup() << ResultLines::responseFrom("01") + "Turbo Adapter FW: TA010001\r\n"
                              << true << QString();
    QTest::newRow("junk before the prefix")
        << reply01("\x06junkEvTA019999\x04") << ResultLines::responseFrom("01") + "Turbo Adapter FW: TA019999\r\n"
        << true << QString();
    QTest::newRow("holding error, shown as it came")
        << reply01("Everror!!!\x04") << QByteArray("\r\nEverror!!!\x04") << true << QString();
    QTest::newRow("ETX and checksum: sixteen from Ev") << reply01(framed) << ResultLines::unrecognizable("01", framed)
                                                        << true << QString();
    QTest::newRow("right length, no EOT")
        << reply01("EvTA010001X") << ResultLines::unrecognizable("01", "EvTA010001X") << true << QString();
    const QByteArray longer = "Ev" + QByteArray(40000, '8') + '\x04';
    QTest::newRow("longer than 16 bits count") << reply01(longer) << ResultLines::unrecognizable("01", longer) << true
                                               << QString();
    QTest::newRow("silent") << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); })
                            << ResultLines::noResponse("01") << true << QString();
    QTest::newRow("a lone NAK ends the read")
        << reply01("\x15\x04") << failure + ResultLines::unrecognizable("01", "\x15\x04") << false
        << unableToDetermine("TurboAdapterFW");
    QTest::newRow("EV is not Ev") << reply01("EVTA010001\x04")
                                  << failure + ResultLines::unrecognizable("01", "EVTA010001\x04") << false
                                  << unableToDetermine("TurboAdapterFW");
    QTest::newRow("modem not connected") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
                                         << ResultLines::modemNotConnected() << false
                                         << QStringLiteral("Your modem is not connected.");
}

void tst_TurboAdapterRead::replies()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(bool, goesOn);
    QFETCH(QString, box);

    ReadBench bench;
    twoSignsWithDevices(bench);
    if (setup)
        setup(bench);
    FakeReadControls dialog = controls();

    bench.run(TurboAdapterFWRow(), &dialog);

    QCOMPARE(bench.afterHeading(TurboAdapterFWRow()), lines + (goesOn ? FirmwareOf02 : QByteArray()));
    QCOMPARE(bench.addressesSent().contains("02"), goesOn);
    QCOMPARE(bench.globals.gCancelFlag, !goesOn);
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QVERIFY2(shown.first().text.startsWith(box), qPrintable(shown.first().text));
        QCOMPARE(shown.first().icon, Prompter::Icon::Information);
    }
}

// The turbo adapter goes as two upper-case hexadecimal digits of the list's decimal text.
void tst_TurboAdapterRead::command_data()
{
    QTest::addColumn<QString>("turbo");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("10 on 03") << QStringLiteral("10") << QStringLiteral("03") << QByteArray("EU7G0A03Fv");
    QTest::newRow("18 goes as 12") << QStringLiteral("18") << QStringLiteral("08") << QByteArray("EU7G1208Fv");
    QTest::newRow("01") << QStringLiteral("01") << QStringLiteral("01") << QByteArray("EU7G0101Fv");
}

void tst_TurboAdapterRead::command()
{
    QFETCH(QString, turbo);
    QFETCH(QString, channel);
    QFETCH(QByteArray, command);

    ReadBench bench;
    bench.useSerial();
    addDevices(bench.sign, "01");
    FakeReadControls dialog = controls(channel, turbo);

    bench.run(TurboAdapterFWRow(), &dialog);

    QCOMPARE(bench.sign.packets().size(), 1);
    QCOMPARE(bench.sign.packets().first().raw, sentPacket("01", command));
}

// A turbo adapter chosen while the read runs waits for the next run; a channel chosen
// applies from the next address on.
void tst_TurboAdapterRead::turboOncePerRunChannelPerAddress()
{
    ReadBench bench;
    twoSignsWithDevices(bench);
    FakeReadControls dialog = controls();
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.sign, [&dialog] {
        dialog.combos[QStringLiteral("cboTATurbo")] = QStringLiteral("18");
        dialog.combos[QStringLiteral("cboTAChannel")] = QStringLiteral("04");
    });

    bench.run(TurboAdapterFWRow(), &dialog);
    QCOMPARE(commandsSent(bench.sign), (QList<QByteArray>{"EU7G0A03Fv", "EU7G0A04Fv"}));

    bench.sign.clearRecords();
    bench.run(TurboAdapterFWRow(), &dialog);
    QCOMPARE(commandsSent(bench.sign), (QList<QByteArray>{"EU7G1204Fv", "EU7G1204Fv"}));
}

QTEST_GUILESS_MAIN(tst_TurboAdapterRead)
#include "tst_TurboAdapterRead.moc"
