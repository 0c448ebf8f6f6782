#include "FakeReadControls.h"
#include "ReadBench.h"

#include "tests/diagnostics/link/MemoryTransport.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/read/ClockReads.h"
#include "diagnostics/read/MemoryStatusReads.h"
#include "diagnostics/read/SubDeviceRelay.h"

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

const QByteArray memoryReply01 = FakeSign::framedReply("#", "0100 0080");
// memoryReply01 as the unrecognizable lines show it.
const QByteArray memoryReply01Shown = "E#0100[20]0080[03]" + fixtures::commandChecksum("E#0100 0080") + "[04]";

BenchSetup serialPortMissing()
{
    return [](ReadBench &b) {
        QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
        b.globals.gSerialComPort = QStringLiteral("COM5");
    };
}

BenchSetup serialPortInvalid()
{
    return [](ReadBench &b) { b.globals.gSerialComPort = QStringLiteral("COM12"); };
}

// Signs 01 and 02 on the serial line with their memory pools, both selected.
void twoMemorySigns(ReadBench &bench)
{
    bench.useSerial();
    bench.sign.setRegister("01", "#", "0100 0080");
    bench.sign.setRegister("02", "#", "1000 0010");
    bench.select("01,02,", 2);
}

// A row whose step for each address is `step`, on the memory pool register.
ReadRow steppedRow(std::function<void(ReadReportCycle &, const QByteArray &)> step)
{
    return {
        .heading = "Stepped Read",
        .command = "F#",
        .reply = {.prefix = "E#", .lengths = {17}},
        .routineName = QStringLiteral("SteppedRead"),
        .commandName = "Stepped Read",
        .addressStep = std::move(step),
    };
}

} // namespace

Q_DECLARE_METATYPE(diagnostics::FailureReport)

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

    void transact_data();
    void transact();
    void transactWaits_data();
    void transactWaits();
    void afterReceive_data();
    void afterReceive();
    void commandPerAddressWithRunState();
    void failureLineInPlaceOfTheCommandName();
    void failureReportOfASubRead_data();
    void failureReportOfASubRead();
    void failureDumpsOnlyTheCurrentReply_data();
    void failureDumpsOnlyTheCurrentReply();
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
    QTest::newRow("data holding error is shown as it came")
        << answer01(answering("0100error")) << "\r\n" + FakeSign::framedReply("#", "0100error") << true << false
        << QString();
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
    SerialLineClosedFirst closeFirst{services.context.link.SaxComm1()};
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
    QTest::newRow("reply holding error: shown, and the read ends")
        << answer01(answering("error")) << QList<QByteArray>{"01"} << "\r\n" + FakeSign::framedReply("7", "error") + "\r\n"
        << false;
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

// The bare exchange: what came back, with nothing written but a missing link's line and no
// flag of its own.
void tst_ReadReportCycle::transact_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("box");

    const int received = int(ReadOutcome::Received);
    QTest::newRow("received, junk and all") << answer01(answering({}, {}, "junk")) << received
                                            << "junk" + memoryReply01 << QByteArray() << false << QString();
    QTest::newRow("holding error") << answer01(answering("error")) << int(ReadOutcome::ErrorText)
                                   << FakeSign::framedReply("#", "error") << QByteArray() << false << QString();
    QTest::newRow("without the prefix: received") << answer01(answering({}, QByteArray("ERROR\x04"))) << received
                                                  << QByteArray("ERROR\x04") << QByteArray() << false << QString();
    QTest::newRow("silent") << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); }) << int(ReadOutcome::Silent)
                            << QByteArray() << QByteArray() << false << QString();
    QTest::newRow("port error") << serialPortMissing() << int(ReadOutcome::PortError) << QByteArray() << QByteArray()
                                << false << QStringLiteral("Could not open the port.");
    QTest::newRow("transport failure") << serialPortInvalid() << int(ReadOutcome::ErrorText)
                                       << QByteArray("error occurred while sending serially command - invalid port.")
                                       << QByteArray() << true /* by the transport */ << QStringLiteral("8002");
    QTest::newRow("modem not connected: no flag")
        << BenchSetup([](ReadBench &b) { b.link.chooseModem(); }) << int(ReadOutcome::LinkMissing) << QByteArray()
        << ResultLines::modemNotConnected() << false << QStringLiteral("Your modem is not connected.");
    QTest::newRow("no TCP/IP connection: no flag")
        << BenchSetup([](ReadBench &b) { b.link.chooseTCPIP(); }) << int(ReadOutcome::LinkMissing) << QByteArray()
        << ResultLines::noTcpipConnection() << false << QStringLiteral("You do not have a TCPIP connection.");
}

void tst_ReadReportCycle::transact()
{
    QFETCH(BenchSetup, setup);
    QFETCH(int, outcome);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, lines);
    QFETCH(bool, cancelled);
    QFETCH(QString, box);

    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "#", "0100 0080");
    setup(bench);
    std::optional<RawReply> got;
    const ReadRow row = steppedRow([&got](ReadReportCycle &cycle, const QByteArray &address) {
        got = cycle.transact(address, "F#");
    });

    bench.run(row);

    QVERIFY(got);
    QCOMPARE(int(got->outcome), outcome);
    QCOMPARE(got->text, text);
    QCOMPARE(bench.afterHeading(row), lines);
    QCOMPARE(bench.globals.gCancelFlag, cancelled);
    const bool sent = box.isEmpty(); // every way in which nothing went out shows its box
    QCOMPARE(bench.sign.packets().size(), sent ? 1 : 0);
    if (sent)
        QCOMPARE(bench.sign.packets().first().raw, WrapPacket(BuildPacketHeader("Z", "01") + "F#\x04"));
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(shown.first().text.startsWith(box), qPrintable(shown.first().text));
}

// How long the bare exchange waits, in clock time: until the terminator given, or for the
// row's time-out of silence (the serial one on the serial line only).
void tst_ReadReportCycle::transactWaits_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("terminator");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("serialTimeoutMs");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("atLeastMs");
    QTest::addColumn<int>("belowMs");

    const QByteArray select = RelayCommand(RelayDevice::TurboAdapter, "0A03", "EM02");
    QTest::newRow("ACK ends the select step") << false << select << QByteArray("\x06") << 0 << 0
                                              << QByteArray("\x06") << 0 << 1;
    QTest::newRow("EOT awaited past an ACK") << false << select << QByteArray() << 0 << 0 << QByteArray("\x06")
                                             << 10000 << 10001;
    QTest::newRow("the row's time-out") << false << QByteArray("F?") << QByteArray() << 3000 << 0 << QByteArray()
                                        << 3000 << 3001;
    QTest::newRow("serial time-out on the serial line") << false << QByteArray("F?") << QByteArray() << 0 << 25000
                                                        << QByteArray() << 25000 << 25001;
    QTest::newRow("serial time-out not on TCP/IP") << true << QByteArray("F?") << QByteArray() << 0 << 25000
                                                   << QByteArray() << 10000 << 25000;
}

void tst_ReadReportCycle::transactWaits()
{
    QFETCH(bool, tcp);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, terminator);
    QFETCH(int, timeoutMs);
    QFETCH(int, serialTimeoutMs);
    QFETCH(QByteArray, text);
    QFETCH(int, atLeastMs);
    QFETCH(int, belowMs);

    ReadBench bench;
    bench.sign.setRegister("01", "#", "0100 0080");
    MemoryTransport memory(bench.sign, bench.services.clock, bench.globals.gCancelFlag);
    if (tcp) {
        bench.useTcp();
    } else {
        bench.link.replaceSerialTransport(&memory);
        bench.link.chooseSerial();
    }
    RawReply got;
    qint64 waitedMs = -1;
    ReadRow row = steppedRow([&](ReadReportCycle &cycle, const QByteArray &address) {
        const qint64 before = bench.services.clock.elapsedMs();
        got = cycle.transact(address, command, terminator);
        waitedMs = bench.services.clock.elapsedMs() - before;
    });
    row.timeoutMs = qint16(timeoutMs);
    row.serialTimeoutMs = qint16(serialTimeoutMs);

    bench.run(row);

    QCOMPARE(got.text, text);
    QVERIFY2(waitedMs >= atLeastMs && waitedMs < belowMs, qPrintable(QString::number(waitedMs)));
}

// The row's hook runs once the wait is over, before the reply's own lines, and never when
// nothing could be sent.
void tst_ReadReportCycle::afterReceive_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");

    const QByteArray stamp = "stamp\r\n";
    QTest::newRow("before every outcome") << BenchSetup()
                                          << stamp + memory01 + stamp + ResultLines::noResponse("02");
    QTest::newRow("before the port error") << serialPortMissing() << stamp + ResultLines::comPortError();
    QTest::newRow("not on a missing link") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
                                           << ResultLines::modemNotConnected();
}

void tst_ReadReportCycle::afterReceive()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);

    ReadBench bench;
    twoMemorySigns(bench);
    bench.sign.staySilent("02");
    if (setup)
        setup(bench);
    ReadRow row = ReadMemoryRow();
    row.afterReceive = [](ReadReportCycle &cycle) { cycle.results().append("stamp\r\n"); };

    bench.run(row);

    QCOMPARE(bench.afterHeading(row), lines);
}

// A command made for each address from the dialog's combos: the turbo adapter fixed once per
// run, the channel as it stands at each address.
void tst_ReadReportCycle::commandPerAddressWithRunState()
{
    ReadBench bench;
    bench.useSerial();
    bench.select("01,02,", 2);
    bench.sign.setRelayAnswer("01", "G0A03", "Fv", "Ev11111111");
    bench.sign.setRelayAnswer("02", "G0A04", "Fv", "Ev22222222");
    FakeReadControls controls;
    controls.combos = {{QStringLiteral("cboTATurbo"), QStringLiteral("10")},
                       {QStringLiteral("cboTAChannel"), QStringLiteral("03")}};
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.link, [&controls] {
        controls.combos[QStringLiteral("cboTATurbo")] = QStringLiteral("18");
        controls.combos[QStringLiteral("cboTAChannel")] = QStringLiteral("04");
    });
    const ReadRow row{
        .heading = "Relayed Read",
        .reply = RelayedAnswer("Ev", 8),
        .decoder = [](const QByteArray &reply) { return reply.mid(reply.indexOf("Ev") + 2, 8) + "\r\n"; },
        .routineName = QStringLiteral("RelayedRead"),
        .commandName = "Relayed Read",
        .commandFor =
            [](ReadReportCycle &cycle, const QByteArray &) {
                const QString turbo = QStringLiteral("turbo");
                QVariantHash &state = cycle.runState();
                if (!state.contains(turbo))
                    state.insert(turbo, TurboField(cycle.controls()->comboText(QStringLiteral("cboTATurbo"))));
                const QByteArray channel = cycle.controls()->comboText(QStringLiteral("cboTAChannel")).toLatin1();
                return RelayCommand(RelayDevice::TurboAdapter, state.value(turbo).toByteArray() + channel, "Fv");
            },
    };

    bench.run(row, &controls);

    QCOMPARE(bench.sign.packets().size(), 2);
    QCOMPARE(bench.sign.packets().at(0).command(), QByteArray("EU7G0A03Fv"));
    QCOMPARE(bench.sign.packets().at(1).command(), QByteArray("EU7G0A04Fv"));
    QCOMPARE(bench.afterHeading(row),
             ResultLines::responseFrom("01") + "11111111\r\n" + ResultLines::responseFrom("02") + "22222222\r\n");

    // The next run fixes the turbo adapter anew.
    bench.sign.clearRecords();
    bench.run(row, &controls);
    QCOMPARE(bench.sign.packets().at(0).command(), QByteArray("EU7G1204Fv"));
}

void tst_ReadReportCycle::failureLineInPlaceOfTheCommandName()
{
    ReadBench bench;
    bench.useSerial();
    bench.sign.setAnswering("01", answering({}, QByteArray("junk\x04")));
    bench.sign.setRegister("01", "#", "0100 0080");
    ReadRow row = ReadMemoryRow();
    row.failureLine = "Error occurred while sending Driver Board Info commands.";

    bench.run(row);

    QCOMPARE(bench.afterHeading(row), "\r\nError occurred while sending Driver Board Info commands."
                                          + ResultLines::unrecognizable("01", "junk\x04"));
    QVERIFY(bench.globals.gCancelFlag);
}

// A read's own failure report at 01 (its sub-read failed), after which the read goes on to
// 02 unless the report set the flag.
void tst_ReadReportCycle::failureReportOfASubRead_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<FailureReport>("report");
    QTest::addColumn<bool>("silent01");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    const QByteArray goesOn = "at 02\r\n";
    const FailureReport driverFw{
        .routine = QStringLiteral("ReadDriverFW"),
        .line = "Error occurred while sending Read Driver FW command.",
        .lineEndsWithCrLf = true,
        .dumpLead = "Unrecognizable response for Read Driver FW",
        .setsCancelFlag = false,
    };
    const auto unable = [](const QString &routine) {
        return QStringLiteral("The software was unable to determine what was returned from the sign.\r\n\r\n")
            + ErrorSite{QStringLiteral("frmRead"), routine}.generatedIn();
    };
    QTest::newRow("own lead, CR LF, no flag")
        << 5 << driverFw << false
        << "Error occurred while sending Read Driver FW command.\r\nUnrecognizable response for Read Driver FW\r\n"
               "Response: " + memoryReply01Shown + "\r\n" + goesOn
        << unable(QStringLiteral("ReadDriverFW"));
    QTest::newRow("nothing to dump after silence")
        << 5 << driverFw << true << "Error occurred while sending Read Driver FW command.\r\n" + goesOn
        << unable(QStringLiteral("ReadDriverFW"));
    QTest::newRow("standard lines on a new line, flag")
        << 13
        << FailureReport{.routine = QStringLiteral("UnitConfigRegister"),
                         .line = "Error occurred while sending Other Options Register command.",
                         .lineOnNewLine = true}
        << false
        << "\r\nError occurred while sending Other Options Register command."
               + ResultLines::unrecognizable("01", memoryReply01)
        << ErrorBoxText(platform::RunTimeError(13), {QStringLiteral("frmRead"), QStringLiteral("UnitConfigRegister")});
    const FailureReport undecoded{.routine = QStringLiteral("GeneralInfo"),
                                  .undecodedRoutine = QStringLiteral("DecodeGeneralInfo"),
                                  .line = "Failed.",
                                  .dumpReply = false};
    QTest::newRow("error 5 names the undecoded routine")
        << 5 << undecoded << false << QByteArray("Failed.") << unable(QStringLiteral("DecodeGeneralInfo"));
    QTest::newRow("other errors name the routine")
        << 6 << undecoded << false << QByteArray("Failed.")
        << ErrorBoxText(platform::RunTimeError(6), {QStringLiteral("frmRead"), QStringLiteral("GeneralInfo")});
}

void tst_ReadReportCycle::failureReportOfASubRead()
{
    QFETCH(int, error);
    QFETCH(FailureReport, report);
    QFETCH(bool, silent01);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);

    ReadBench bench;
    twoMemorySigns(bench);
    if (silent01)
        bench.sign.staySilent("01");
    const ReadRow row = steppedRow([&](ReadReportCycle &cycle, const QByteArray &address) {
        cycle.transact(address, "F#");
        if (address == "01")
            cycle.reportFailure(platform::RunTimeError(error), report);
        else
            cycle.results().append("at " + address + "\r\n");
    });

    bench.run(row);

    QCOMPARE(bench.afterHeading(row), lines);
    QCOMPARE(bench.globals.gCancelFlag, report.setsCancelFlag);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, box);
    QCOMPARE(shown.first().icon, error == 5 ? Prompter::Icon::Information : Prompter::Icon::Exclamation);
}

// The row's failure handler dumps the last reply of the address at hand, if it has one: not
// one that a later exchange of the same address replaced by silence, nor one of the address
// before.
void tst_ReadReportCycle::failureDumpsOnlyTheCurrentReply_data()
{
    QTest::addColumn<QList<QByteArray>>("commands01");
    QTest::addColumn<QList<QByteArray>>("commands02");
    QTest::addColumn<QByteArray>("failsAt");
    QTest::addColumn<QByteArray>("lines");

    const QByteArray line = "Error occurred while sending Stepped Read command.";
    QTest::newRow("the last reply") << QList<QByteArray>{"F#"} << QList<QByteArray>{} << QByteArray("01")
                                    << line + ResultLines::unrecognizable("01", memoryReply01);
    QTest::newRow("replaced by silence") << QList<QByteArray>{"F#", "F?"} << QList<QByteArray>{} << QByteArray("01")
                                         << line;
    QTest::newRow("not the address before's") << QList<QByteArray>{"F#"} << QList<QByteArray>{} << QByteArray("02")
                                              << line;
    QTest::newRow("the current address's")
        << QList<QByteArray>{"F#"} << QList<QByteArray>{"F#"} << QByteArray("02")
        << line + ResultLines::unrecognizable("02", FakeSign::framedReply("#", "1000 0010"));
}

void tst_ReadReportCycle::failureDumpsOnlyTheCurrentReply()
{
    QFETCH(QList<QByteArray>, commands01);
    QFETCH(QList<QByteArray>, commands02);
    QFETCH(QByteArray, failsAt);
    QFETCH(QByteArray, lines);

    ReadBench bench;
    twoMemorySigns(bench);
    const ReadRow row = steppedRow([&](ReadReportCycle &cycle, const QByteArray &address) {
        for (const QByteArray &command : address == "01" ? commands01 : commands02)
            cycle.transact(address, command);
        if (address == failsAt)
            platform::raise(platform::RunTimeError::TypeMismatch);
    });

    bench.run(row);

    QCOMPARE(bench.afterHeading(row), lines);
    QVERIFY(bench.globals.gCancelFlag);
}

QTEST_GUILESS_MAIN(tst_ReadReportCycle)
#include "tst_ReadReportCycle.moc"
