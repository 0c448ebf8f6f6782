#include "ReadBench.h"

#include "tests/diagnostics/link/MemoryTransport.h"

#include "diagnostics/read/ClockReads.h"
#include "diagnostics/read/MemoryStatusReads.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QByteArray memory01 = "\r\nResponse From Address 01:\r\nTOTAL memory is 256 bytes\r\nFREE memory is 128 bytes\r\n";
const QByteArray memory02 = "\r\nResponse From Address 02:\r\nTOTAL memory is 4096 bytes\r\nFREE memory is 16 bytes\r\n";
const QString unableToDetermine = QStringLiteral(
    "The software was unable to determine what was returned from the sign.\r\n\r\nGenerated in: frmRead, ReadMemory function");

FakeSign::Answering answering(std::optional<QByteArray> dataInstead, std::optional<QByteArray> replaceWith = {},
                              const QByteArray &prefix = {})
{
    FakeSign::Answering how;
    how.dataInstead = std::move(dataInstead);
    how.replaceWith = std::move(replaceWith);
    how.prefix = prefix;
    return how;
}

BenchSetup answer01(const FakeSign::Answering &how)
{
    return [how](ReadBench &bench) { bench.sign.setAnswering("01", how); };
}

} // namespace

class tst_ReadReportCycle : public QObject {
    Q_OBJECT
private slots:
    void classification_data();
    void classification();
    void allAddresses();
    void stopDuringTheWalk();
    void silentSignWithTheClockStandingStillEndsAtTheDeadline();
    void selectedAddresses_data();
    void selectedAddresses();
    void singleTry_data();
    void singleTry();
    void singleTryListShorterThanItsCount();
    void shortAddressEntryRefused_data();
    void shortAddressEntryRefused();
    void singleTryShortAddressEntryRefused();
};

// Memory pool read of 01 and 02: what 01's reply gives, and whether the read goes on to 02.
void tst_ReadReportCycle::classification_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("box");

    const QByteArray noEot = FakeSign::framedReply("#", "0100 0080").chopped(1) + 'X';
    const QByteArray longData(40000, 'A');

    QTest::newRow("accepted") << BenchSetup() << memory01 << true << false << QString();
    QTest::newRow("junk before the prefix")
        << answer01(answering({}, {}, QByteArray("\x00\x7Fjunk E", 8))) << memory01 << true << false << QString();
    QTest::newRow("data holding error is decoded")
        << answer01(answering("0100error"))
        << QByteArray("\r\nResponse From Address 01:\r\nTOTAL memory is 256 bytes\r\nFREE memory is 0 bytes\r\n")
        << true << false << QString();
    QTest::newRow("silent") << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); })
                            << ResultLines::noResponse("01") << true << false << QString();
    QTest::newRow("wrong length")
        << answer01(answering("0100 00800"))
        << ResultLines::unrecognizable("01", FakeSign::framedReply("#", "0100 00800")) << true << false << QString();
    QTest::newRow("longer than 16 bits count")
        << answer01(answering(longData)) << ResultLines::unrecognizable("01", FakeSign::framedReply("#", longData))
        << true << false << QString();
    QTest::newRow("no EOT") << answer01(answering({}, noEot)) << ResultLines::unrecognizable("01", noEot) << true
                            << false << QString();
    QTest::newRow("no prefix")
        << answer01(answering({}, QByteArray("ERROR\x04")))
        << "\r\nError occurred while sending Read Memory command." + ResultLines::unrecognizable("01", "ERROR\x04")
        << false << true << unableToDetermine;
    QTest::newRow("transport failure")
        << BenchSetup([](ReadBench &b) { b.globals.gSerialComPort = QStringLiteral("COM12"); })
        << QByteArray("\r\nerror occurred while sending serially command - invalid port.") << false << true
        << QStringLiteral("8002");
    QTest::newRow("port error") << BenchSetup([](ReadBench &b) {
        QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
        b.globals.gSerialComPort = QStringLiteral("COM5");
    }) << QByteArray("Com Port error\r\n")
                                << false << false << QStringLiteral("Could not open the port.");
    QTest::newRow("modem not connected") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
                                         << ResultLines::modemNotConnected() << false << true
                                         << QStringLiteral("Your modem is not connected.");
    QTest::newRow("no TCP/IP connection") << BenchSetup([](ReadBench &b) { b.link.chooseTCPIP(); })
                                          << ResultLines::noTcpipConnection() << false << true
                                          << QStringLiteral("You do not have a TCPIP connection.");
}

void tst_ReadReportCycle::classification()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(bool, goesOn);
    QFETCH(bool, cancelled);
    QFETCH(QString, box);

    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "#", "0100 0080");
    bench.sign.setRegister("02", "#", "1000 0010");
    bench.select("01,02,", 2);
    if (setup)
        setup(bench);

    bench.run(ReadMemoryRow());

    QCOMPARE(bench.afterHeading(ReadMemoryRow()), lines + (goesOn ? memory02 : QByteArray()));
    QCOMPARE(bench.addressesSent().contains("02"), goesOn);
    QCOMPARE(bench.globals.gCancelFlag, cancelled);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(shown.first().text.startsWith(box), qPrintable(shown.first().text));
    if (box == unableToDetermine)
        QCOMPARE(shown.first().icon, Prompter::Icon::Information);
    if (lines == ResultLines::noTcpipConnection())
        QCOMPARE(bench.link.tcpipStatus(), SignLink::TcpipDisconnected);
}

// 252 silent signs: on the in-memory transport, so that each costs its time-out in clock
// time only.
void tst_ReadReportCycle::allAddresses()
{
    ReadBench bench;
    MemoryTransport memory(bench.sign, bench.services.clock, bench.globals.gCancelFlag);
    bench.link.replaceSerialTransport(&memory);
    bench.link.chooseSerial();
    bench.selectAll();
    for (const QByteArray address : {"01", "0A", "FF"})
        bench.sign.setRegister(address, "'", "M");

    bench.run(ReadTimeFormatRow());

    const QList<QByteArray> sent = bench.addressesSent();
    QCOMPARE(sent.size(), 255);
    QCOMPARE(sent.first(), QByteArray("01"));
    QCOMPARE(sent.at(9), QByteArray("0A"));
    QCOMPARE(sent.last(), QByteArray("FF"));
    QByteArray expected;
    for (const QByteArray &address : sent) {
        expected += address == "01" || address == "0A" || address == "FF"
                        ? ResultLines::responseFrom(address) + "Time Format is 24-hour (military)\r\n"
                        : ResultLines::noResponse(address);
    }
    QCOMPARE(bench.afterHeading(ReadTimeFormatRow()), expected);
    QVERIFY(!bench.globals.gCancelFlag);
}

// Stop while the third address waits: its reply so far (nothing) is reported, and the read
// ends before the fourth.
void tst_ReadReportCycle::stopDuringTheWalk()
{
    ReadBench bench;
    bench.useSerial();
    bench.selectAll();
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.link,
                     [&bench](const fixtures::ReceivedPacket &packet) {
                         if (packet.address == "03")
                             bench.globals.gCancelFlag = true;
                     });

    bench.run(ReadMemoryRow());

    QCOMPARE(bench.addressesSent(), (QList<QByteArray>{"01", "02", "03"}));
    QCOMPARE(bench.afterHeading(ReadMemoryRow()),
             ResultLines::noResponse("01") + ResultLines::noResponse("02") + ResultLines::noResponse("03"));
    QVERIFY(bench.globals.gCancelFlag);
}

// A wait that nothing ends (the sign is silent and no one moves the clock, so its time-out
// never passes) is stopped by the test's own deadline, well before the test runner's limit.
void tst_ReadReportCycle::silentSignWithTheClockStandingStillEndsAtTheDeadline()
{
    LinkTestServices services;
    FakeSign sign{&services.clock};
    QVERIFY(sign.startPty());
    QVERIFY(fixtures::mapComPort(3, sign.ptyPath()));
    services.globals.gSerialComPort = QStringLiteral("COM3");
    services.globals.gBaudRate = QStringLiteral("9600");
    services.globals.gDataFormat = QStringLiteral("N,8,1");
    services.context.addresses = {false, "01,"};
    services.globals.gNumberOfAdrs = 1;
    sign.staySilent("01");

    fixtures::Deadline deadline(200, [&services] { services.globals.gCancelFlag = true; });
    ReadReportCycle cycle(services.context, ReadMemoryRow(), services.readResults);
    cycle.run();

    QVERIFY(deadline.passed());
    QCOMPARE(services.clock.elapsedMs(), 0);
    QCOMPARE(sign.packets().size(), 1);
}

void tst_ReadReportCycle::selectedAddresses_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QByteArray>("lines");

    const QByteArray date01 = ResultLines::responseFrom("01") + "Date is 12/31/18\r\n";
    QTest::newRow("in list order") << QByteArray("01,1A,") << 2 << QList<QByteArray>{"01", "1A"}
                                   << date01 + ResultLines::responseFrom("1A") + "Date is 01/02/03\r\n";
    QTest::newRow("count 0: heading alone") << QByteArray("01,1A,") << 0 << QList<QByteArray>{} << QByteArray();
    // The second entry cannot be found: the failure handler ends the read, without showing
    // the first address's good reply again.
    QTest::newRow("list shorter than its count") << QByteArray("01,") << 2 << QList<QByteArray>{"01"}
                                                 << date01 + "Error occurred while sending Date command.";
}

void tst_ReadReportCycle::selectedAddresses()
{
    QFETCH(QByteArray, list);
    QFETCH(int, count);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QByteArray, lines);

    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", ";", "123118");
    bench.sign.setRegister("1A", ";", "010203");
    bench.select(list, qint16(count));

    bench.run(SendDateRow());

    QCOMPARE(bench.addressesSent(), sent);
    QCOMPARE(bench.afterHeading(SendDateRow()), lines);
    const bool failed = lines.endsWith("command.");
    QCOMPARE(bench.globals.gCancelFlag, failed);
    QCOMPARE(bench.services.prompter.messages.size(), failed ? 1 : 0);
    if (failed)
        QVERIFY(bench.services.prompter.messages.first().text.endsWith(
            QStringLiteral("Generated in: frmRead, SendDate function")));
}

// The single-try form, with the serial address read.
void tst_ReadReportCycle::singleTry_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("cancelled");

    const QByteArray line01 = "\r\nResponse From Address 01: Serial Address is 3C\r\n";
    const QByteArray line02 = "\r\nResponse From Address 02: Serial Address is 4D\r\n";
    QTest::newRow("each selected address") << BenchSetup() << QList<QByteArray>{"01", "02"} << line01 + line02 << false;
    QTest::newRow("All Addresses: once at 00")
        << BenchSetup([](ReadBench &b) {
               b.selectAll();
               b.globals.gNumberOfAdrs = 0;
           })
        << QList<QByteArray>{"00"} << ResultLines::noResponse("00") << false;
    QTest::newRow("silent first address ends it") << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); })
                                                  << QList<QByteArray>{"01"} << ResultLines::noResponse("01") << false;
    QTest::newRow("no prefix ends it") << answer01(answering({}, QByteArray("junk\x04")))
                                       << QList<QByteArray>{"01"} << ResultLines::unrecognizable("01", "junk\x04")
                                       << false;
    QTest::newRow("data holding error is a value")
        << answer01(answering("error")) << QList<QByteArray>{"01", "02"}
        << "\r\nResponse From Address 01: Serial Address is er\r\n" + line02 << false;
    QTest::newRow("port error") << BenchSetup([](ReadBench &b) {
        QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
        b.globals.gSerialComPort = QStringLiteral("COM5");
    }) << QList<QByteArray>{}
                                << QByteArray("\r\nCom Port error\r\n") << false;
    QTest::newRow("transport failure")
        << BenchSetup([](ReadBench &b) { b.globals.gSerialComPort = QStringLiteral("COM12"); }) << QList<QByteArray>{}
        << QByteArray("\r\nerror occurred while sending serially command - invalid port.\r\n")
        << true; // set by the transport
    QTest::newRow("modem not connected: no flag") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
                                                  << QList<QByteArray>{} << ResultLines::modemNotConnected() << false;
}

void tst_ReadReportCycle::singleTry()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QByteArray, lines);
    QFETCH(bool, cancelled);

    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "7", "3C");
    bench.sign.setRegister("02", "7", "4D");
    bench.select("01,02,", 2);
    if (setup)
        setup(bench);

    bench.run(SerialAddressRow());

    QCOMPARE(bench.addressesSent(), sent);
    QCOMPARE(bench.afterHeading(SerialAddressRow()), lines);
    QCOMPARE(bench.globals.gCancelFlag, cancelled);
}

// No handler of its own: the missing entry is raised to the dispatcher.
void tst_ReadReportCycle::singleTryListShorterThanItsCount()
{
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "7", "3C");
    bench.select("01,", 2);
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, bench.run(SerialAddressRow()));
    QCOMPARE(bench.addressesSent(), QList<QByteArray>{"01"});
    QVERIFY(bench.results.text().endsWith("\r\nResponse From Address 01: Serial Address is 3C\r\n"));
    QVERIFY(bench.services.prompter.messages.isEmpty());
}

// A list with an entry shorter than two characters is refused before the first packet: the
// failure handler's "unable to determine" box, its failure line and nothing else (no reply
// was at hand), and the flag that ends the run. The good entry before a short one is not
// read either.
void tst_ReadReportCycle::shortAddressEntryRefused_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("count");
    QTest::newRow("one character") << QByteArray("1,") << 1;
    QTest::newRow("a comma alone") << QByteArray(",") << 1;
    QTest::newRow("after a good entry") << QByteArray("01,1,") << 2;
}

void tst_ReadReportCycle::shortAddressEntryRefused()
{
    QFETCH(QByteArray, list);
    QFETCH(int, count);

    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", ";", "123118");
    bench.sign.setRegister("1", ";", "123118");
    bench.select(list, qint16(count));

    bench.run(SendDateRow());

    QCOMPARE(bench.addressesSent(), QList<QByteArray>{});
    QCOMPARE(bench.afterHeading(SendDateRow()), QByteArray("Error occurred while sending Date command."));
    QVERIFY(bench.globals.gCancelFlag);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text,
             QStringLiteral("The software was unable to determine what was returned from the sign.\r\n\r\n"
                            "Generated in: frmRead, SendDate function"));
    QCOMPARE(shown.first().icon, Prompter::Icon::Information);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
}

// The single-try form makes the same walk: the error goes to the dispatcher before anything
// is sent.
void tst_ReadReportCycle::singleTryShortAddressEntryRefused()
{
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "7", "3C");
    bench.select("01,1,", 2);
    try {
        bench.run(SerialAddressRow());
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), int(platform::RunTimeError::InvalidArgument));
    }
    QCOMPARE(bench.addressesSent(), QList<QByteArray>{});
    QCOMPARE(bench.afterHeading(SerialAddressRow()), QByteArray());
    QVERIFY(bench.services.prompter.messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ReadReportCycle)
#include "tst_ReadReportCycle.moc"
