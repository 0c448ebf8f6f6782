#include "BenchOutcome.h"
#include "ReadBench.h"
#include "ReadRowChecks.h"

#include "tests/diagnostics/link/MemoryTransport.h"

#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/read/EthernetReads.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using benchoutcome::commandsSent;
using fixtures::FakeSign;
using readchecks::data01;
using readchecks::reply01;

namespace {

const QByteArray ip01 = "192.168.001.010";
const QByteArray mac01 = "00-1A-2B-3C-4D-5E";
const QByteArray settings01 = "\r\nResponse From Address 01: IP: 192.168.001.010, Sub:255.255.255.000, "
                              "Gate:192.168.001.001, MAC:00-1A-2B-3C-4D-5E\r\n";
const QByteArray settings02 = "\r\nResponse From Address 02: IP: 010.000.000.002, Sub:255.000.000.000, "
                              "Gate:010.000.000.001, MAC:02-00-00-00-00-02\r\n";

// Signs 01 and 02 with both sets of labels and both ports, and 03 with its addresses only.
void ethernetRegisters(FakeSign &sign)
{
    for (const bool w5 : {false, true}) {
        sign.setRegister("01", EthernetAddressLabel(w5), ip01 + ";MAC=" + mac01);
        sign.setRegister("01", EthernetSubnetLabel(w5), "255.255.255.000");
        sign.setRegister("01", EthernetGatewayLabel(w5), "192.168.001.001");
        sign.setRegister("02", EthernetAddressLabel(w5), "010.000.000.002MAC=02-00-00-00-00-02");
        sign.setRegister("02", EthernetSubnetLabel(w5), "255.000.000.000");
        sign.setRegister("02", EthernetGatewayLabel(w5), "010.000.000.001");
    }
    sign.setRegister("03", EthernetAddressLabel(false), "");
    sign.setRegister("01", "Up", "0BB9");
    sign.setRegister("01", "Uu", "0BBA");
    sign.setRegister("02", "Up", "1F90");
    sign.setRegister("02", "Uu", "FFFF");
}

// The signs on the serial line, 01 and 02 selected.
void ethernetSigns(ReadBench &bench)
{
    bench.useSerial();
    ethernetRegisters(bench.sign);
    bench.select("01,02,", 2);
}

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "W5")
        return EthernetSettingsW5Row();
    if (name == "TCP")
        return EthernetTcpPortRow();
    if (name == "UDP")
        return EthernetUdpPortRow();
    return EthernetSettingsRow();
}

} // namespace

class tst_EthernetReads : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void requests_data();
    void requests();
    void pausesBetweenTheRegisters();
    void onTcpIp();
    void portField_data();
    void portField();
    void fieldsNeedTheirPrefix();
};

// Each read of signs 01 and 02, and what a change at 01 does to it.
void tst_EthernetReads::read_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("box");

    const QList<QByteArray> lowerBoth{"01 FUi", "01 FUs", "01 FUg", "02 FUi", "02 FUs", "02 FUg"};
    const QByteArray settings("settings");
    QTest::newRow("settings") << settings << BenchSetup() << settings01 + settings02 << lowerBoth << false << QString();
    QTest::newRow("W5 settings") << QByteArray("W5") << BenchSetup() << settings01 + settings02
                                 << QList<QByteArray>{"01 FUI", "01 FUS", "01 FUG", "02 FUI", "02 FUS", "02 FUG"}
                                 << false << QString();
    QTest::newRow("TCP port") << QByteArray("TCP") << BenchSetup()
                              << QByteArray("\r\nResponse From Address 01: TCP Port: 3001\r\n"
                                            "\r\nResponse From Address 02: TCP Port: 8080\r\n")
                              << QList<QByteArray>{"01 FUp", "02 FUp"} << false << QString();
    QTest::newRow("UDP port") << QByteArray("UDP") << BenchSetup()
                              << QByteArray("\r\nResponse From Address 01: UDP Port: 3002\r\n"
                                            "\r\nResponse From Address 02: UDP Port: 65535\r\n")
                              << QList<QByteArray>{"01 FUu", "02 FUu"} << false << QString();

    const QByteArray noMac = FakeSign::framedReply("Ui", ip01 + ";mac=" + mac01);
    QTest::newRow("no MAC=") << settings << reply01("FUi", noMac)
                             << "\r\nResponse From Address 01: IP: 192.168.001.010, Sub:255.255.255.000, "
                                "Gate:192.168.001.001, MAC:\r\n" + settings02
                             << lowerBoth << false << QString();
    // A short value runs on into the frame's closing bytes, shown as they are.
    const QByteArray shortMask = FakeSign::framedReply("Us", "10.0.0.1");
    QTest::newRow("short mask") << settings << reply01("FUs", "\x06" + shortMask)
                                << "\r\nResponse From Address 01: IP: 192.168.001.010, Sub:" + shortMask.mid(3)
                                       + ", Gate:192.168.001.001, MAC:00-1A-2B-3C-4D-5E\r\n" + settings02
                                << lowerBoth << false << QString();
    QTest::newRow("MAC at the end of the reply")
        << settings << reply01("FUi", "EUi" + ip01 + "MAC=00-1A")
        << "\r\nResponse From Address 01: IP: 192.168.001.010, Sub:255.255.255.000, Gate:192.168.001.001, "
           "MAC:00-1A\r\n" + settings02
        << lowerBoth << false << QString();
    QTest::newRow("bytes as they come") << settings << data01("Ug", QByteArray("<b>\xE9\x00\x7F", 6))
                                        << "\r\nResponse From Address 01: IP: 192.168.001.010, Sub:255.255.255.000, "
                                           "Gate:" + FakeSign::framedReply("Ug", QByteArray("<b>\xE9\x00\x7F", 6)).mid(3)
                                               + ", MAC:00-1A-2B-3C-4D-5E\r\n" + settings02
                                        << lowerBoth << false << QString();
    QTest::newRow("a reply holding error ends the read") << QByteArray("TCP") << data01("Up", "error")
                                                         << "\r\n" + FakeSign::framedReply("Up", "error") + "\r\n"
                                                         << QList<QByteArray>{"01 FUp"} << false << QString();

    const QByteArray lowerToW5 = FakeSign::framedReply("Ui", ip01);
    QTest::newRow("W5 request, lower-case reply") << QByteArray("W5") << reply01("FUI", lowerToW5)
                                                  << ResultLines::unrecognizable("01", lowerToW5)
                                                  << QList<QByteArray>{"01 FUI"} << false << QString();
    const QByteArray upperToLower = FakeSign::framedReply("UG", "192.168.001.001");
    QTest::newRow("lower-case request, W5 reply") << settings << reply01("FUg", upperToLower)
                                                  << ResultLines::unrecognizable("01", upperToLower)
                                                  << QList<QByteArray>{"01 FUi", "01 FUs", "01 FUg"} << false
                                                  << QString();
    QTest::newRow("port reply without its prefix") << QByteArray("UDP") << reply01("FUu", "EUp0BB9\x04")
                                                   << ResultLines::unrecognizable("01", "EUp0BB9\x04")
                                                   << QList<QByteArray>{"01 FUu"} << false << QString();
    QTest::newRow("silent at the mask ends it")
        << settings << BenchSetup([](ReadBench &b) { b.sign.removeRegister("01", "Us"); })
        << ResultLines::noResponse("01") << QList<QByteArray>{"01 FUi", "01 FUs"} << false << QString();
    QTest::newRow("second address silent")
        << settings << BenchSetup([](ReadBench &b) {
               b.sign.staySilent("02");
               b.select("01,02,03,", 3);
           })
        << settings01 + ResultLines::noResponse("02") << QList<QByteArray>{"01 FUi", "01 FUs", "01 FUg", "02 FUi"}
        << false << QString();
    QTest::newRow("All Addresses: once, at 00")
        << QByteArray("TCP") << BenchSetup([](ReadBench &b) {
               b.selectAll();
               b.globals.gNumberOfAdrs = 0;
           })
        << ResultLines::noResponse("00") << QList<QByteArray>{"00 FUp"} << false << QString();
    QTest::newRow("All Addresses, whatever the count")
        << settings << BenchSetup([](ReadBench &b) {
               b.selectAll();
               b.globals.gNumberOfAdrs = 5;
           })
        << ResultLines::noResponse("00") << QList<QByteArray>{"00 FUi"} << false << QString();
    QTest::newRow("no address selected") << settings << BenchSetup([](ReadBench &b) { b.select("", 0); })
                                         << QByteArray() << QList<QByteArray>{} << false << QString();
    QTest::newRow("port error") << settings << BenchSetup([](ReadBench &b) {
        QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
        b.globals.gSerialComPort = QStringLiteral("COM5");
    }) << QByteArray("\r\nCom Port error\r\n")
                                << QList<QByteArray>{} << false << QStringLiteral("Could not open the port.");
    QTest::newRow("transport failure")
        << QByteArray("TCP") << BenchSetup([](ReadBench &b) { b.globals.gSerialComPort = QStringLiteral("COM12"); })
        << QByteArray("\r\nerror occurred while sending serially command - invalid port.\r\n") << QList<QByteArray>{}
        << true /* by the transport */ << QStringLiteral("8002");
    QTest::newRow("modem not connected: no flag")
        << QByteArray("W5") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
        << ResultLines::modemNotConnected() << QList<QByteArray>{} << false
        << QStringLiteral("Your modem is not connected.");
}

void tst_EthernetReads::read()
{
    QFETCH(QByteArray, read);
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(bool, cancelled);
    QFETCH(QString, box);

    const ReadRow &row = rowNamed(read);
    ReadBench bench;
    ethernetSigns(bench);
    if (setup)
        setup(bench);

    bench.run(row);

    QCOMPARE(bench.afterHeading(row), lines);
    QCOMPARE(commandsSent(bench), sent);
    QCOMPARE(bench.globals.gCancelFlag, cancelled);
    benchoutcome::verifyBox(bench, box);
}

// The packets of one address, byte for byte, and each read's heading.
void tst_EthernetReads::requests_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("heading");
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::newRow("settings") << QByteArray("settings") << QByteArray("Read Ethernet Settings")
                              << QList<QByteArray>{"FUi", "FUs", "FUg"};
    QTest::newRow("W5") << QByteArray("W5") << QByteArray("Read Ethernet Settings")
                        << QList<QByteArray>{"FUI", "FUS", "FUG"};
    QTest::newRow("TCP") << QByteArray("TCP") << QByteArray("Read Ethernet Port Setting") << QList<QByteArray>{"FUp"};
    QTest::newRow("UDP") << QByteArray("UDP") << QByteArray("Read Ethernet Port Setting") << QList<QByteArray>{"FUu"};
}

void tst_EthernetReads::requests()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, heading);
    QFETCH(QList<QByteArray>, commands);

    const ReadRow &row = rowNamed(read);
    ReadBench bench;
    ethernetSigns(bench);
    bench.select("01,", 1);

    bench.run(row);

    QVERIFY(bench.results.text().startsWith(ReadBench::heading(heading)));
    QList<QByteArray> raw;
    for (const QByteArray &command : commands)
        raw.append(WrapPacket(BuildPacketHeader("Z", "01") + command + '\x04'));
    QCOMPARE(benchoutcome::packetsSent(bench), raw);
}

// Half a second after each register read, before the next request and before the line.
void tst_EthernetReads::pausesBetweenTheRegisters()
{
    // A sign in memory and a clock that moves one millisecond at a time to its next timer,
    // so that every pause is measured as long as it is.
    LinkTestServices services;
    FakeSign sign{&services.clock};
    ethernetRegisters(sign);
    MemoryTransport memory(sign, services.clock, services.globals.gCancelFlag);
    services.context.link.replaceSerialTransport(&memory);
    services.context.link.chooseSerial();
    services.globals.gSignTypeCode = "Z";
    services.context.addresses = {false, "01,02,"};
    services.globals.gNumberOfAdrs = 2;
    runClockToTimers(services.clock, &services.context.link, 1, [] { return true; });
    QList<qint64> sentAt;
    QList<qint64> linesAt;
    QObject::connect(&sign, &FakeSign::packetReceived, &sign,
                     [&](const fixtures::ReceivedPacket &) { sentAt.append(services.clock.elapsedMs()); });
    QObject::connect(&services.readResults, &ResultsBox::appended, &sign, [&](const QByteArray &bytes) {
        if (bytes.startsWith("\r\nResponse From"))
            linesAt.append(services.clock.elapsedMs());
    });

    ReadReportCycle(services.context, EthernetSettingsRow(), services.readResults).run();

    QCOMPARE(sentAt.size(), 6);
    QCOMPARE(linesAt.size(), 2);
    const QList<qint64> from{sentAt[0], sentAt[1], sentAt[2], sentAt[3], sentAt[4], sentAt[5]};
    const QList<qint64> to{sentAt[1], sentAt[2], linesAt[0], sentAt[4], sentAt[5], linesAt[1]};
    for (qsizetype i = 0; i < from.size(); ++i)
        QVERIFY2(to[i] - from[i] >= 500, qPrintable(QString::number(to[i] - from[i])));
    QVERIFY(sentAt[3] >= linesAt[0]);
}

// On TCP/IP each request first makes sure of the connection; the sign answers on it.
void tst_EthernetReads::onTcpIp()
{
    ReadBench bench;
    ethernetSigns(bench);
    bench.useTcp();

    bench.run(EthernetSettingsRow());

    QCOMPARE(bench.afterHeading(EthernetSettingsRow()), settings01 + settings02);
    QCOMPARE(bench.sign.tcpConnections(), 1);
}

void tst_EthernetReads::portField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("port");
    QTest::newRow("0BB9") << QByteArray("0BB9") << 3001;
    QTest::newRow("FFFF") << QByteArray("FFFF") << 65535;
    QTest::newRow("00a0") << QByteArray("00a0") << 160;
    QTest::newRow("starts with G") << QByteArray("G123") << 0;
    QTest::newRow("blanks first") << QByteArray("  BB") << 187;
    QTest::newRow("tab first") << QByteArray("\t0BB") << 187;
    QTest::newRow("blank among the digits") << QByteArray("1 23") << 1;
    QTest::newRow("line feed first") << QByteArray("\n0BB") << 0;
    QTest::newRow("two digits, then the frame") << QByteArray("BB") << 187;
    QTest::newRow("five digits: four read") << QByteArray("12345") << 0x1234;
}

void tst_EthernetReads::portField()
{
    QFETCH(QByteArray, field);
    QFETCH(int, port);
    QCOMPARE(int(EthernetPortOf("\x06junk" + FakeSign::framedReply("Uu", field), "EUu")), port);
}

void tst_EthernetReads::fieldsNeedTheirPrefix()
{
    for (const auto &cut : {std::function<void()>([] { EthernetAddressOf("EUs255.0.0.0\x04", "EUi"); }),
                            std::function<void()>([] { EthernetPortOf("EUu0BB9\x04", "EUp"); })}) {
        try {
            cut();
            QFAIL("no error raised");
        } catch (const platform::RunTimeError &error) {
            QCOMPARE(error.number(), int(platform::RunTimeError::InvalidArgument));
        }
    }
    QCOMPARE(MacAddressOf("EUi1.2.3.4"), QByteArray());
}

QTEST_GUILESS_MAIN(tst_EthernetReads)
#include "tst_EthernetReads.moc"
