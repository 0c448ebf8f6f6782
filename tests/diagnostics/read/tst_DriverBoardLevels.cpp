#include "RelayedDevicesBench.h"

#include "diagnostics/read/DriverBoardLevels.h"

using namespace diagnostics;
using namespace relayed;
using fixtures::FakeSign;

namespace {

BenchSetup relayedReply(const QByteArray &inner, const QByteArray &reply)
{
    return [inner, reply](ReadBench &b) { b.sign.setCommandReply("01", "EU7F0A03" + inner, reply); };
}

BenchSetup selectAnswer(std::optional<QByteArray> answer)
{
    return [answer](ReadBench &b) { b.sign.setSelectAnswer("01", TurboAndChannel, "02", answer); };
}

// The brightness lines of board 02 but for the levels given.
QByteArray brightnessLinesWith(const QMap<int, QByteArray> &instead)
{
    const QList<QByteArray> lines = BrightnessLines.split('\n');
    QByteArray all;
    for (int level = 0; level < 8; ++level)
        all += instead.contains(level) ? instead.value(level) : lines.at(level) + '\n';
    return all;
}

QByteArray eachLevel(const QByteArray &text)
{
    QByteArray all;
    for (int level = 0; level < 8; ++level)
        all += text + QByteArray::number(level) + "\r\n";
    return all;
}

} // namespace

class tst_DriverBoardLevels : public QObject {
    Q_OBJECT
private slots:
    void brightness_data();
    void brightness();
    void calibration_data();
    void calibration();
    void missingPrefixRaises();

    void reads_data();
    void reads();
};

void tst_DriverBoardLevels::brightness_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("FF, 80, 00") << QByteArray("Eb0000FF8000\x04") << 3
                                << QByteArray("Brightness Level 03: red = 255, green = 128, blue = 0\r\n");
    QTest::newRow("junk before, lower case")
        << QByteArray("\x06zEbxxxxfe7f0a\x04") << 0
        << QByteArray("Brightness Level 00: red = 254, green = 127, blue = 10\r\n");
    QTest::newRow("digit then no digit") << QByteArray("Eb00001G G1 \x04") << 7
                                         << QByteArray("Brightness Level 07: red = 1, green = 0, blue = 1\r\n");
    QTest::newRow("cut short") << QByteArray("Eb0000FF") << 1
                               << QByteArray("Brightness Level 01: red = 255, green = 0, blue = 0\r\n");
}

void tst_DriverBoardLevels::brightness()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, level);
    QFETCH(QByteArray, line);
    QCOMPARE(DecodeBrightnessLevel(reply, level), line);
}

void tst_DriverBoardLevels::calibration_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<char>("colour");
    QTest::addColumn<QByteArray>("lines");
    const QByteArray indent(10, ' ');
    const auto fields = [indent](const char *b255, const char *colour, const char *b16, const char *type) {
        return indent + "Brightness at 255: " + b255 + "\r\n" + indent + "Color: " + colour + "\r\n" + indent
            + "Brightness at 16: " + b16 + "\r\n" + indent + "Record Type: " + type + "\r\n";
    };
    QTest::newRow("red, after an empty line")
        << QByteArray("XCRFFFF0FA080000C\x04") << 'R'
        << "\r\nRed Calibration Record: \r\n" + fields("-1", "4000", "-32768", "12");
    QTest::newRow("green, the record naming red")
        << QByteArray("junkXCR7FFF000100FFFF\x04") << 'G'
        << "Green Calibration Record: \r\n" + fields("32767", "1", "255", "255");
    QTest::newRow("blue, lower case") << QByteArray("XCBffff0000abcd0c\x04") << 'B'
                                      << "Blue Calibration Record: \r\n" + fields("-1", "0", "-21555", "12");
    QTest::newRow("cut short") << QByteArray("XCG12") << 'G'
                               << "Green Calibration Record: \r\n" + fields("18", "0", "0", "0");
}

void tst_DriverBoardLevels::calibration()
{
    QFETCH(QByteArray, reply);
    QFETCH(char, colour);
    QFETCH(QByteArray, lines);
    QCOMPARE(DecodeCalibrationRecord(reply, colour), lines);
}

void tst_DriverBoardLevels::missingPrefixRaises()
{
    QCOMPARE(errorRaisedBy([] { DecodeBrightnessLevel("EB0000FF8000\x04", 0); }), 5);
    QCOMPARE(errorRaisedBy([] { DecodeCalibrationRecord("Xc", 'R'); }), 5);
}

// The eight levels and the three colours of board 02 behind sign 01.
void tst_DriverBoardLevels::reads_data()
{
    QTest::addColumn<SubRead>("read");
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("waitedMs");
    QTest::addColumn<QString>("box");

    const SubRead levels = ReadBrightnessLevels;
    const QByteArray lead3 = "Unrecognizable response for Read Brightness Level 03";
    QTest::newRow("all eight levels") << levels << BenchSetup() << BrightnessLines << true << 16 << 0 << QString();
    QTest::newRow("no answer at all") << levels << selectAnswer(std::nullopt)
                                      << eachLevel("No response for Read Brightness Level 0") << true << 8 << 80000
                                      << QString();
    QByteArray nakLines;
    for (int level = 0; level < 8; ++level)
        nakLines += ResultLines::unrecognizableFor(
            "Unrecognizable response for Read Brightness Level 0" + QByteArray::number(level), "\x15");
    QTest::newRow("NAK at every select") << levels << selectAnswer(QByteArray(1, FakeSign::NAK)) << nakLines << true
                                         << 8 << 80000 << QString();
    QTest::newRow("level 3 twelve characters")
        << levels << relayedReply("Fb03", "Eb0000FF80x\x04")
        << brightnessLinesWith({{3, ResultLines::unrecognizableFor(lead3, "Eb0000FF80x\x04")}}) << true << 16 << 0
        << QString();
    QTest::newRow("level 3 fourteen characters")
        << levels << relayedReply("Fb03", "Eb0000FF8000x\x04")
        << brightnessLinesWith({{3, ResultLines::unrecognizableFor(lead3, "Eb0000FF8000x\x04")}}) << true << 16 << 0
        << QString();
    QTest::newRow("level 3 silent") << levels << relayedReply("Fb03", QByteArray())
                                    << brightnessLinesWith({{3, "No response for Read Brightness Level 03\r\n"}})
                                    << true << 16 << 10000 << QString();
    QTest::newRow("level 5 without Eb ends the read")
        << levels << relayedReply("Fb05", "Et0072\x04")
        << BrightnessLines.left(BrightnessLines.indexOf("Brightness Level 05"))
               + "Error occurred while sending Read Brightness Level command.\r\n"
               + ResultLines::unrecognizableFor("Unrecognizable response for Read Brightness Levels", "Et0072\x04")
        << false << 12 << 0 << unableToDetermine("ReadBrightnessLevels");
    QTest::newRow("a port error, then the next select ends the read")
        << levels << BenchSetup([](ReadBench &b) {
               QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign,
                                [&b](const fixtures::ReceivedPacket &packet) {
                                    if (packet.command() == "EU7F0A03Fb00")
                                        b.globals.gComPortError = true;
                                });
           })
        << ResultLines::comPortError() + ResultLines::comPortError() << false << 3 << 0 << QString();

    const SubRead records = ReadCalibrationRecords;
    const QByteArray lead = "Unrecognizable response for Read Calibration Records";
    const QByteArray none = "No response for Read Calibration Records\r\n";
    QTest::newRow("all three colours") << records << BenchSetup() << CalibrationLines << true << 6 << 0 << QString();
    QTest::newRow("no calibration answer at all") << records << selectAnswer(std::nullopt) << none + none + none
                                                  << true << 3 << 30000 << QString();
    QTest::newRow("green under its own heading")
        << records << relayedReply("YCG", "XCRFFFF0FA080000C\x04") << CalibrationLines << true << 6 << 0 << QString();
    const QByteArray framed = "XCGFFFF0FA080000C\x03" "1A2B\x04";
    QTest::newRow("green with ETX and checksum")
        << records << relayedReply("YCG", framed)
        << "\r\n" + calibrationBlock("Red") + ResultLines::unrecognizableFor(lead, framed) + calibrationBlock("Blue")
        << true << 6 << 0 << QString();
    QTest::newRow("blue silent") << records << relayedReply("YCB", QByteArray())
                                 << "\r\n" + calibrationBlock("Red") + calibrationBlock("Green") + none << true << 6
                                 << 10000 << QString();
    QTest::newRow("green without XC ends the read")
        << records << relayedReply("YCG", "xc\x04")
        << "\r\n" + calibrationBlock("Red") + "Error occurred while sending Read Calibration Records command.\r\n"
               + ResultLines::unrecognizableFor(lead, "xc\x04")
        << false << 4 << 0 << unableToDetermine("ReadCalibrationRecords");
}

void tst_DriverBoardLevels::reads()
{
    QFETCH(SubRead, read);
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(bool, result);
    QFETCH(int, packets);
    QFETCH(int, waitedMs);
    QFETCH(QString, box);
    checkSubRead(read, setup, lines, result, packets, waitedMs, box);
}

QTEST_GUILESS_MAIN(tst_DriverBoardLevels)
#include "tst_DriverBoardLevels.moc"
