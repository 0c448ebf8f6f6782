#include "RelayedDevicesBench.h"

#include "diagnostics/read/DriverBoardLevels.h"
#include "diagnostics/read/DriverBoardReads.h"

using namespace diagnostics;
using namespace relayed;
using fixtures::FakeSign;

namespace {

const QByteArray Nak(1, FakeSign::NAK);

SubRead readNamed(const QByteArray &name)
{
    if (name == "FW")
        return ReadDriverFW;
    if (name == "Rev")
        return [](ReadReportCycle &cycle, const QByteArray &address) {
            return ReadDriverRev(cycle, address, QLocale::c());
        };
    if (name == "Status")
        return ReadDriverStatus;
    if (name == "Temperature")
        return ReadDriverTemperature;
    if (name == "Brightness")
        return ReadBrightnessLevels;
    return ReadCalibrationRecords;
}

// Board 02's answer to `inner` replaced by `reply` as it stands.
BenchSetup relayedReply(const QByteArray &inner, const QByteArray &reply)
{
    return [inner, reply](ReadBench &b) { b.sign.setCommandReply("01", "EU7F0A03" + inner, reply); };
}

BenchSetup selectAnswer(std::optional<QByteArray> answer)
{
    return [answer](ReadBench &b) { b.sign.setSelectAnswer("01", TurboAndChannel, "02", answer); };
}

} // namespace

class tst_DriverBoardReads : public QObject {
    Q_OBJECT
private slots:
    void status_data();
    void status();
    void revisionText_data();
    void revisionText();
    void decoders_data();
    void decoders();

    void outcomes_data();
    void outcomes();
    void requestBytes_data();
    void requestBytes();
    void combosTakenAsEachPacketIsMade();
};

void tst_DriverBoardReads::status_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QList<bool>>("good"); // calibration data, EEPROM checksum, EEPROM status, sensor
    QTest::newRow("F0: all good") << QByteArray("F0") << QList<bool>{true, true, true, true};
    QTest::newRow("00: all failed") << QByteArray("00") << QList<bool>{false, false, false, false};
    QTest::newRow("0F: the low bits are not shown") << QByteArray("0F") << QList<bool>{false, false, false, false};
    QTest::newRow("10: calibration data only") << QByteArray("10") << QList<bool>{true, false, false, false};
    QTest::newRow("8F: temperature sensor only") << QByteArray("8F") << QList<bool>{false, false, false, true};
    QTest::newRow("lower-case f0") << QByteArray("f0") << QList<bool>{true, true, true, true};
    QTest::newRow("A5") << QByteArray("A5") << QList<bool>{false, true, false, true};
    // The value of the digits that begin the field: "6 " is 6, no upper bits.
    QTest::newRow("second character no digit") << QByteArray("6 ") << QList<bool>{false, false, false, false};
    QTest::newRow("no digit") << QByteArray("G0") << QList<bool>{false, false, false, false};
}

void tst_DriverBoardReads::status()
{
    QFETCH(QByteArray, status);
    QFETCH(QList<bool>, good);
    const QByteArray indent(10, ' ');
    const QByteArray lines = indent + "Calibration Data: " + (good[0] ? "valid" : "failed") + "\r\n" + indent
        + "EEPROM Checksum: " + (good[1] ? "valid" : "failed") + "\r\n" + indent
        + "EEPROM Status: " + (good[2] ? "functional" : "failed") + "\r\n" + indent
        + "Temperature Sensor: " + (good[3] ? "functional" : "failed") + "\r\n";
    QCOMPARE(DecodeDriverStatus(status), lines);
}

void tst_DriverBoardReads::revisionText_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QLocale>("numbers");
    QTest::addColumn<QByteArray>("text");
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("0102") << QByteArray("0102") << c << QByteArray("1.02");
    QTest::newRow("0110: no trailing zero") << QByteArray("0110") << c << QByteArray("1.1");
    QTest::newRow("0200: whole") << QByteArray("0200") << c << QByteArray("2");
    QTest::newRow("0100") << QByteArray("0100") << c << QByteArray("1");
    QTest::newRow("0150") << QByteArray("0150") << c << QByteArray("1.5");
    QTest::newRow("0000") << QByteArray("0000") << c << QByteArray("0");
    QTest::newRow("-000 is not -0") << QByteArray("-000") << c << QByteArray("0");
    QTest::newRow("German separator") << QByteArray("0102") << german << QByteArray("1,02");
    QTest::newRow("no group separator") << QByteArray("1e5 ") << german << QByteArray("1000");
    QTest::newRow("leading blank") << QByteArray(" 102") << c << QByteArray("1.02");
    QTest::newRow("stops at a letter") << QByteArray("12ab") << c << QByteArray("0.12");
    QTest::newRow("no digits") << QByteArray("abcd") << c << QByteArray("0");
    QTest::newRow("negative") << QByteArray("-150") << c << QByteArray("-1.5");
}

void tst_DriverBoardReads::revisionText()
{
    QFETCH(QByteArray, digits);
    QFETCH(QLocale, numbers);
    QFETCH(QByteArray, text);
    QCOMPARE(DriverRevisionText(digits, numbers), text);
}

// The records' lines from replies with whatever came before the prefix; fields that the
// reply ends before are cut short, never read past it.
void tst_DriverBoardReads::decoders_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("firmware") << QByteArray("FW") << QByteArray("\x06xEvAB12CD34\x04")
                              << QByteArray("Firmware Part Number: AB12CD34\r\n");
    QTest::newRow("firmware, ETX and checksum after") << QByteArray("FW") << QByteArray("EvAB12CD34\x03" "1234\x04")
                                                      << QByteArray("Firmware Part Number: AB12CD34\r\n");
    QTest::newRow("firmware cut short") << QByteArray("FW") << QByteArray("EvAB")
                                        << QByteArray("Firmware Part Number: AB\r\n");
    QTest::newRow("revision") << QByteArray("Rev") << QByteArray("EV01020003\x04")
                              << QByteArray("Firmware Revision: version 1.02, build number 0003\r\n");
    QTest::newRow("revision 0100") << QByteArray("Rev") << QByteArray("EV0100B12X\x04")
                                   << QByteArray("Firmware Revision: version 1, build number B12X\r\n");
    QTest::newRow("revision without a build") << QByteArray("Rev") << QByteArray("EV0102")
                                              << QByteArray("Firmware Revision: version 1.02, build number \r\n");
    QTest::newRow("status") << QByteArray("Status") << QByteArray("ES10\x04")
                            << "Driver Status: \r\n" + DecodeDriverStatus("10") + "\r\n";
    QTest::newRow("temperature") << QByteArray("Temperature") << QByteArray("Et0072\x04")
                                 << QByteArray("Driver Board Temperature: 0072 degrees Fahrenheit\r\n\r\n");
    QTest::newRow("no reading") << QByteArray("Temperature") << QByteArray("Et-999\x04")
                                << QByteArray("Driver Board Temperature: Invalid Temperature (-999)\r\n\r\n");
    QTest::newRow("another minus, as it stands")
        << QByteArray("Temperature") << QByteArray("Et-012\x04")
        << QByteArray("Driver Board Temperature: -012 degrees Fahrenheit\r\n\r\n");
    QTest::newRow("Ev is not EV") << QByteArray("Rev") << QByteArray("Ev01020003\x04") << QByteArray();
    QTest::newRow("Et is not ET") << QByteArray("Temperature") << QByteArray("ET0072\x04") << QByteArray();
}

void tst_DriverBoardReads::decoders()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    const auto decode = [&] {
        if (kind == "FW")
            return DecodeDriverFirmware(reply);
        if (kind == "Rev")
            return DecodeDriverRevision(reply, QLocale::c());
        if (kind == "Status")
            return DecodeDriverStatusRecord(reply);
        return DecodeDriverTemperature(reply);
    };
    if (lines.isEmpty())
        QCOMPARE(errorRaisedBy(decode), 5);
    else
        QCOMPARE(decode(), lines);
}

// ReadDriverFW through every outcome of its two steps, and the other three reads' own texts.
void tst_DriverBoardReads::outcomes_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("waitedMs"); // at least, and less than a second more
    QTest::addColumn<QString>("box");

    const QByteArray fwLead = "Unrecognizable response for Read Driver FW";
    const QByteArray framed = FakeSign::framedReply("v", "DB020007");
    const QString none;

    QTest::newRow("FW accepted") << QByteArray("FW") << BenchSetup() << FirmwareLines << true << 2 << 0 << none;
    QTest::newRow("ACK among other characters selects")
        << QByteArray("FW") << selectAnswer("x\x06y") << FirmwareLines << true << 2 << 0 << none;
    QTest::newRow("NAK alone waits out the time-out")
        << QByteArray("FW") << selectAnswer(Nak) << ResultLines::unrecognizableFor(fwLead, Nak) << true << 1 << 10000
        << none;
    QTest::newRow("silent select") << QByteArray("FW") << selectAnswer(std::nullopt)
                                   << QByteArray("No response for Driver Board FW\r\n") << true << 1 << 10000 << none;
    QTest::newRow("select answered sign error: shown, the chain ends")
        << QByteArray("FW") << selectAnswer("sign error") << QByteArray("sign error\r\n") << false << 1 << 10000
        << none;
    QTest::newRow("select: transport failure ends the chain")
        << QByteArray("FW") << BenchSetup([](ReadBench &b) { b.globals.gSerialComPort = QStringLiteral("COM12"); })
        << QByteArray("error occurred while sending serially command - invalid port.\r\n") << false << 0 << 0
        << QStringLiteral("8002");
    QTest::newRow("select: port error ends the chain")
        << QByteArray("FW") << BenchSetup([](ReadBench &b) {
               QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
               b.globals.gSerialComPort = QStringLiteral("COM5");
           })
        << ResultLines::comPortError() << false << 0 << 0 << QStringLiteral("Could not open the port.");
    QTest::newRow("modem not connected") << QByteArray("FW") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
                                         << ResultLines::modemNotConnected() << false << 0 << 0
                                         << QStringLiteral("Your modem is not connected.");
    QTest::newRow("no TCP/IP connection") << QByteArray("FW")
                                          << BenchSetup([](ReadBench &b) { b.link.chooseTCPIP(); })
                                          << ResultLines::noTcpipConnection() << false << 0 << 0
                                          << QStringLiteral("You do not have a TCPIP connection.");
    QTest::newRow("relayed: port error goes on")
        << QByteArray("FW") << BenchSetup([](ReadBench &b) {
               QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign,
                                [&b](const fixtures::ReceivedPacket &packet) {
                                    if (packet.command().startsWith("EU7F"))
                                        b.globals.gComPortError = true;
                                });
           })
        << ResultLines::comPortError() << true << 2 << 0 << none;
    QTest::newRow("relayed: silent") << QByteArray("FW") << relayedReply("Fv", QByteArray())
                                     << QByteArray("No response for Read Driver FW\r\n") << true << 2 << 10000 << none;
    QTest::newRow("relayed: ETX and checksum, five too long")
        << QByteArray("FW") << relayedReply("Fv", framed) << ResultLines::unrecognizableFor(fwLead, framed) << true << 2
        << 0 << none;
    QTest::newRow("relayed: one short") << QByteArray("FW") << relayedReply("Fv", "EvDB02000\x04")
                                        << ResultLines::unrecognizableFor(fwLead, "EvDB02000\x04") << true << 2 << 0
                                        << none;
    QTest::newRow("relayed: right length, no EOT")
        << QByteArray("FW") << relayedReply("Fv", "EvDB020007X")
        << ResultLines::unrecognizableFor(fwLead, "EvDB020007X")
        << true << 2 << 10000 << none;
    const QByteArray longer = "Ev" + QByteArray(40000, 'A') + '\x04';
    QTest::newRow("relayed: longer than 16 bits count")
        << QByteArray("FW") << relayedReply("Fv", longer) << ResultLines::unrecognizableFor(fwLead, longer) << true
        << 2 << 0 << none;
    QTest::newRow("relayed: holding error, shown as it came")
        << QByteArray("FW") << relayedReply("Fv", "Everror!!!\x04") << QByteArray("Everror!!!\x04\r\n") << true << 2
        << 0 << none;
    QTest::newRow("relayed: EV for Ev ends the chain")
        << QByteArray("FW") << relayedReply("Fv", "EVDB020007\x04")
        << "Error occurred while sending Read Driver FW command.\r\n"
               + ResultLines::unrecognizableFor(fwLead, "EVDB020007\x04")
        << false << 2 << 0 << unableToDetermine("ReadDriverFW");

    // The other three: their own texts.
    QTest::newRow("Rev accepted") << QByteArray("Rev") << BenchSetup() << RevisionLines << true << 2 << 0 << none;
    QTest::newRow("Rev silent select") << QByteArray("Rev") << selectAnswer(std::nullopt)
                                       << QByteArray("No response for Read Driver Revision\r\n") << true << 1 << 10000
                                       << none;
    QTest::newRow("Rev NAK") << QByteArray("Rev") << selectAnswer(Nak)
                             << ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Revision", Nak)
                             << true << 1 << 10000 << none;
    QTest::newRow("Rev relayed one long")
        << QByteArray("Rev") << relayedReply("FV", "EV010200031\x04")
        << ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Revision", "EV010200031\x04") << true
        << 2 << 0 << none;
    QTest::newRow("Rev without its prefix")
        << QByteArray("Rev") << relayedReply("FV", "Ev01020003\x04")
        << "Error occurred while sending Read Driver Revision command.\r\n"
               + ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Revision", "Ev01020003\x04")
        << false << 2 << 0 << unableToDetermine("ReadDriverRev");
    QTest::newRow("Status accepted") << QByteArray("Status") << BenchSetup() << StatusLines << true << 2 << 0 << none;
    QTest::newRow("Status silent select") << QByteArray("Status") << selectAnswer(std::nullopt)
                                          << QByteArray("No response for Read Driver Status\r\n") << true << 1 << 10000
                                          << none;
    QTest::newRow("Status NAK: Read Status")
        << QByteArray("Status") << selectAnswer(Nak)
        << ResultLines::unrecognizableFor("Unrecognizable response for Read Status", Nak) << true << 1 << 10000 << none;
    QTest::newRow("Status relayed one long")
        << QByteArray("Status") << relayedReply("FS", "ESF00\x04")
        << ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Status", "ESF00\x04") << true << 2
        << 0 << none;
    QTest::newRow("Status without its prefix")
        << QByteArray("Status") << relayedReply("FS", "\x15\x04")
        << "Error occurred while sending Driver Status command.\r\n"
               + ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Status", "\x15\x04")
        << false << 2 << 0 << unableToDetermine("ReadDriverStatus");
    QTest::newRow("Temperature accepted") << QByteArray("Temperature") << BenchSetup() << TemperatureLines << true << 2
                                          << 0 << none;
    QTest::newRow("Temperature silent select")
        << QByteArray("Temperature") << selectAnswer(std::nullopt)
        << QByteArray("No response for Driver Board Temperature\r\n") << true << 1 << 10000 << none;
    QTest::newRow("Temperature NAK")
        << QByteArray("Temperature") << selectAnswer(Nak)
        << ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Temperature", Nak) << true << 1
        << 10000 << none;
    QTest::newRow("Temperature relayed silent")
        << QByteArray("Temperature") << relayedReply("Ft", QByteArray())
        << QByteArray("No response for Read Driver Temperature\r\n") << true << 2 << 10000 << none;
    QTest::newRow("Temperature without its prefix")
        << QByteArray("Temperature") << relayedReply("Ft", "ET0072\x04")
        << "Error occurred while sending Read Driver Temperature command.\r\n"
               + ResultLines::unrecognizableFor("Unrecognizable response for Read Driver Temperature", "ET0072\x04")
        << false << 2 << 0 << unableToDetermine("ReadDriverTemperature");
}

void tst_DriverBoardReads::outcomes()
{
    QFETCH(QByteArray, read);
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(bool, result);
    QFETCH(int, packets);
    QFETCH(int, waitedMs);
    QFETCH(QString, box);
    checkSubRead(readNamed(read), setup, lines, result, packets, waitedMs, box);
}

// What each read sends, in order, for channel 03, turbo adapter 10 and board 02 behind sign 01.
void tst_DriverBoardReads::requestBytes_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QList<QByteArray>>("commands");
    const QByteArray select = "EU7G0A03EM02";
    QTest::newRow("FW") << QByteArray("FW") << QList<QByteArray>{select, "EU7F0A03Fv"};
    QTest::newRow("Rev") << QByteArray("Rev") << QList<QByteArray>{select, "EU7F0A03FV"};
    QTest::newRow("Status") << QByteArray("Status") << QList<QByteArray>{select, "EU7F0A03FS"};
    QTest::newRow("Temperature") << QByteArray("Temperature") << QList<QByteArray>{select, "EU7F0A03Ft"};
    QList<QByteArray> levels;
    for (int level = 0; level < 8; ++level)
        levels << select << "EU7F0A03Fb0" + QByteArray::number(level);
    QTest::newRow("Brightness") << QByteArray("Brightness") << levels;
    QTest::newRow("Calibration") << QByteArray("Calibration")
                                 << QList<QByteArray>{select, "EU7F0A03YCR", select, "EU7F0A03YCG", select,
                                                      "EU7F0A03YCB"};
}

void tst_DriverBoardReads::requestBytes()
{
    QFETCH(QByteArray, read);
    QFETCH(QList<QByteArray>, commands);

    ReadBench bench;
    bench.useSerial();
    addDevices(bench.sign, "01");
    FakeReadControls dialog = controls();
    QList<bool> results;
    const ReadRow row = subReadRow(readNamed(read), results);

    bench.run(row, &dialog);

    QCOMPARE(commandsSent(bench.sign), commands);
    for (qsizetype i = 0; i < commands.size(); ++i)
        QCOMPARE(bench.sign.packets().at(i).raw, sentPacket("01", commands.at(i)));
    QCOMPARE(results, QList<bool>{true});
}

// The turbo adapter is worked out once per read; the channel is taken for every packet and
// the board for every select step.
void tst_DriverBoardReads::combosTakenAsEachPacketIsMade()
{
    ReadBench bench;
    bench.useSerial();
    addDevices(bench.sign, "01");
    FakeReadControls dialog = controls(QStringLiteral("03"), QStringLiteral("18"), QStringLiteral("01"));
    int seen = 0;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.sign, [&] {
        ++seen;
        dialog.combos[QStringLiteral("cboDBTurbo")] = QStringLiteral("01");
        dialog.combos[QStringLiteral("cboDBChannel")] = QStringLiteral("0") + QString::number(3 + seen);
        dialog.combos[QStringLiteral("cboDBDriver")] = QStringLiteral("0") + QString::number(1 + seen % 4);
    });
    QList<bool> results;
    const ReadRow row = subReadRow(ReadCalibrationRecords, results);

    bench.run(row, &dialog);

    QCOMPARE(commandsSent(bench.sign), (QList<QByteArray>{"EU7G1203EM01", "EU7F1204YCR", "EU7G1205EM03",
                                                           "EU7F1206YCG", "EU7G1207EM01", "EU7F1208YCB"}));

    // The next call takes the turbo adapter anew.
    bench.sign.clearRecords();
    bench.results.clear();
    bench.run(row, &dialog);
    QCOMPARE(commandsSent(bench.sign).first().left(6), QByteArray("EU7G01"));
}

QTEST_GUILESS_MAIN(tst_DriverBoardReads)
#include "tst_DriverBoardReads.moc"
