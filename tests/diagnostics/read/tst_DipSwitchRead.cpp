#include "BenchOutcome.h"
#include "ReadBench.h"

#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/read/DipSwitchRead.h"
#include "diagnostics/read/GeneralInfoRead.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using fixtures::FakeSign;
using benchoutcome::commandsSent;

namespace {

const QByteArray allOff4410 = "Baud Rate Dips:\r\n"
                              "Dip Switch 1 Position 3 off\r\n"
                              "Dip Switch 1 Position 4 off\r\n"
                              "Dip Switch 1 Position 5 off\r\n"
                              "Auto baud from 38400 8N1/7E2\r\n"
                              "\r\n"
                              "Reserved Dips:\r\n"
                              "Dip Switch 1 Position 6 off\r\n"
                              "\r\n"
                              "Master/Slave Dips:\r\n"
                              "Dip Switch 1 Position 7 off\r\n"
                              "Master Display\r\n"
                              "\r\n"
                              "Test Mode Dips:\r\n"
                              "Dip Switch 1 Position 8 off\r\n"
                              "Dip Switch 1 Position 9 off\r\n"
                              "Normal Mode\r\n"
                              "\r\n"
                              "Clear Memory Enabled/Disabled Dips:\r\n"
                              "Dip Switch 1 Position 10 off\r\n"
                              "Clear Memory Disabled\r\n"
                              "\r\n"
                              "Address Dips:\r\n"
                              "Dip Switch 2 Position 1 off\r\n"
                              "Dip Switch 2 Position 2 off\r\n"
                              "Dip Switch 2 Position 3 off\r\n"
                              "Dip Switch 2 Position 4 off\r\n"
                              "Dip Switch 2 Position 5 off\r\n"
                              "Dip Switch 2 Position 6 off\r\n"
                              "Dip Switch 2 Position 7 off\r\n"
                              "Address = 00 (00 hex)\r\n"
                              "\r\n"
                              "Data Format Dips:\r\n"
                              "Dip Switch 2 Position 8 off\r\n"
                              "8N1 Data Format\r\n"
                              "\r\n"
                              "Selected Test Dips:\r\n"
                              "Dip Switch 2 Position 9 off\r\n"
                              "Dip Switch 2 Position 10 off\r\n"
                              "Run Normally Selected\r\n"
                              "\r\n"
                              "Ram Size or Reserved Dips:\r\n"
                              "Dip Switch 3 Position 1 off\r\n"
                              "Reserved\r\n"
                              "\r\n"
                              "Flash Manufacturer Dips:\r\n"
                              "Dip Switch 3 Position 2 off\r\n"
                              "SST39F010 programming algorithm\r\n"
                              "\r\n"
                              "Driver Board Height Dips:\r\n"
                              "Dip Switch 3 Position 3 off\r\n"
                              "8 row high driver board\r\n"
                              "\r\n"
                              "Sign Height Dips:\r\n"
                              "Dip Switch 3 Position 4 off\r\n"
                              "Dip Switch 3 Position 5 off\r\n"
                              "Dip Switch 3 Position 6 off\r\n"
                              "1 driver high sign\r\n"
                              "\r\n"
                              "Sign Length Dips:\r\n"
                              "Dip Switch 3 Position 7 off\r\n"
                              "Dip Switch 3 Position 8 off\r\n"
                              "Dip Switch 3 Position 9 off\r\n"
                              "Dip Switch 3 Position 10 off\r\n"
                              "64 column sign\r\n"
                              "S1 XX00000000\r\n"
                              "S2 0000000000\r\n"
                              "S3 0000000000\r\n";

const QByteArray allOn4410 = "Baud Rate Dips:\r\n"
                             "Dip Switch 1 Position 3 on\r\n"
                             "Dip Switch 1 Position 4 on\r\n"
                             "Dip Switch 1 Position 5 on\r\n"
                             "Invalid baud rate - defaults to auto baud\r\n"
                             "\r\n"
                             "Reserved Dips:\r\n"
                             "Dip Switch 1 Position 6 on\r\n"
                             "\r\n"
                             "Master/Slave Dips:\r\n"
                             "Dip Switch 1 Position 7 on\r\n"
                             "Slave Display\r\n"
                             "\r\n"
                             "Test Mode Dips:\r\n"
                             "Dip Switch 1 Position 8 on\r\n"
                             "Dip Switch 1 Position 9 on\r\n"
                             "Normal Mode\r\n"
                             "\r\n"
                             "Clear Memory Enabled/Disabled Dips:\r\n"
                             "Dip Switch 1 Position 10 on\r\n"
                             "Clear Memory Enabled\r\n"
                             "\r\n"
                             "Address Dips:\r\n"
                             "Dip Switch 2 Position 1 on\r\n"
                             "Dip Switch 2 Position 2 on\r\n"
                             "Dip Switch 2 Position 3 on\r\n"
                             "Dip Switch 2 Position 4 on\r\n"
                             "Dip Switch 2 Position 5 on\r\n"
                             "Dip Switch 2 Position 6 on\r\n"
                             "Dip Switch 2 Position 7 on\r\n"
                             "Address = 127 (7F hex)\r\n"
                             "\r\n"
                             "Data Format Dips:\r\n"
                             "Dip Switch 2 Position 8 on\r\n"
                             "7E2 Data Format\r\n"
                             "\r\n"
                             "Selected Test Dips:\r\n"
                             "Dip Switch 2 Position 9 on\r\n"
                             "Dip Switch 2 Position 10 on\r\n"
                             "Reserved Test Select\r\n"
                             "Ram Size or Reserved Dips:\r\n"
                             "Dip Switch 3 Position 1 on\r\n"
                             "Reserved\r\n"
                             "\r\n"
                             "Flash Manufacturer Dips:\r\n"
                             "Dip Switch 3 Position 2 on\r\n"
                             "Reserved\r\n"
                             "\r\n"
                             "Driver Board Height Dips:\r\n"
                             "Dip Switch 3 Position 3 on\r\n"
                             "16 row high driver board\r\n"
                             "\r\n"
                             "Sign Height Dips:\r\n"
                             "Dip Switch 3 Position 4 on\r\n"
                             "Dip Switch 3 Position 5 on\r\n"
                             "Dip Switch 3 Position 6 on\r\n"
                             "8 driver high sign\r\n"
                             "\r\n"
                             "Sign Length Dips:\r\n"
                             "Dip Switch 3 Position 7 on\r\n"
                             "Dip Switch 3 Position 8 on\r\n"
                             "Dip Switch 3 Position 9 on\r\n"
                             "Dip Switch 3 Position 10 on\r\n"
                             "240 column sign\r\n"
                             "\r\n"
                             "S1 XX11111111\r\n"
                             "S2 1111111111\r\n"
                             "S3 1111111111\r\n";

// The 4410 block with the lines that the 4402 words change.
QByteArray allOff4402()
{
    QByteArray block = allOff4410;
    block.replace("Auto baud from 38400 8N1/7E2", "9600 baud");
    block.replace("Master/Slave Dips:\r\nDip Switch 1 Position 7 off\r\nMaster Display",
                  "IR Enabled/Disabled Dips:\r\nDip Switch 1 Position 7 off\r\nIR enabled");
    block.replace("Dip Switch 3 Position 1 off\r\nReserved", "Dip Switch 3 Position 1 off\r\n128K RAM");
    block.replace("1 driver high sign", "2 driver high sign");
    return block;
}

// The 4410 block without the lines that only a family has: the baud rate, the whole
// master/slave group but its position line, the RAM size and the sign height.
QByteArray allOffUndetermined()
{
    QByteArray block = allOff4410;
    block.replace("Auto baud from 38400 8N1/7E2\r\n\r\n", "");
    block.replace("Master/Slave Dips:\r\nDip Switch 1 Position 7 off\r\nMaster Display\r\n\r\n",
                  "Dip Switch 1 Position 7 off\r\n");
    block.replace("Dip Switch 3 Position 1 off\r\nReserved\r\n\r\n", "Dip Switch 3 Position 1 off\r\n");
    block.replace("1 driver high sign\r\n\r\n", "");
    return block;
}

const QByteArray noGeneralInfo01 = "\r\nNo general information response from address 01\r\nUnable to determine sign type\r\n";

QByteArray ramLine(int kb)
{
    return "\r\nTotal RAM size is " + QByteArray::number(kb) + " KB\r\n";
}

// Sign 01, a 4410 with every switch off and 512 KB, and sign 02, a 4402 with 128 KB.
void twoSigns(ReadBench &bench)
{
    bench.useSerial();
    bench.sign.setRegister("01", kGeneralInfoLabel, "V1.0 144100007");
    bench.sign.setRegister("01", "U6", "000000000200");
    bench.sign.setRegister("02", kGeneralInfoLabel, "44020007");
    bench.sign.setRegister("02", "U6", "000000000080");
    bench.select("01,02,", 2);
}

const QByteArray lines01 = ResultLines::responseFrom("01") + allOff4410 + ramLine(512);
const QByteArray lines02 = ResultLines::responseFrom("02") + allOff4402() + ramLine(128);

BenchSetup u6Reply01(const QByteArray &reply)
{
    return [reply](ReadBench &b) { b.sign.setCommandReply("01", "FU6", reply); };
}

BenchSetup generalInfoReply01(const QByteArray &reply)
{
    return [reply](ReadBench &b) { b.sign.setCommandReply("01", "F\"", reply); };
}

} // namespace

class tst_DipSwitchRead : public QObject {
    Q_OBJECT
private slots:
    void golden_data();
    void golden();
    void valueLines_data();
    void valueLines();
    void sameSwitches_data();
    void sameSwitches();
    void ramSize_data();
    void ramSize();
    void decodeNeedsItsPrefix();
    void family_data();
    void family();
    void read_data();
    void read();
    void requestsOfOneAddress();
    void stopBetweenTheTwoRequests_data();
    void stopBetweenTheTwoRequests();
};

void tst_DipSwitchRead::golden_data()
{
    QTest::addColumn<QByteArray>("bits");
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QByteArray>("block");

    QTest::newRow("all off, 4410") << QByteArray("00000000") << QByteArray("4410") << allOff4410;
    QTest::newRow("all off, 4402") << QByteArray("00000000") << QByteArray("4402") << allOff4402();
    QTest::newRow("all off, undetermined") << QByteArray("00000000") << QByteArray() << allOffUndetermined();
    QTest::newRow("all on, 4410") << QByteArray("FFFFFFFF") << QByteArray("4410") << allOn4410;
}

void tst_DipSwitchRead::golden()
{
    QFETCH(QByteArray, bits);
    QFETCH(QByteArray, family);
    QFETCH(QByteArray, block);
    QCOMPARE(DecodeDipSwitches(bits, family), block);
}

// One group's lines, by the part of the block they stand in.
void tst_DipSwitchRead::valueLines_data()
{
    QTest::addColumn<QByteArray>("bits");
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QByteArray>("part");

    const QByteArray f4410 = "4410";
    const QByteArray f4402 = "4402";
    const QByteArray none;
    QTest::newRow("address 10: one hex digit") << QByteArray("00500000") << f4410
                                               << QByteArray("\r\nAddress = 10 (A hex)\r\n\r\n");
    QTest::newRow("address 12") << QByteArray("00300000") << f4410 << QByteArray("\r\nAddress = 12 (C hex)\r\n");
    QTest::newRow("address 7") << QByteArray("00E00000") << f4410 << QByteArray("\r\nAddress = 07 (07 hex)\r\n");
    QTest::newRow("address 9") << QByteArray("00900000") << none << QByteArray("\r\nAddress = 09 (09 hex)\r\n");
    QTest::newRow("address 16") << QByteArray("00080000") << f4402 << QByteArray("\r\nAddress = 16 (10 hex)\r\n");

    QTest::newRow("baud 001, 4410") << QByteArray("20000000") << f4410
                                    << QByteArray("Position 5 on\r\n9600 baud\r\n\r\nReserved Dips:");
    QTest::newRow("baud 100, 4402") << QByteArray("80000000") << f4402 << QByteArray("off\r\n1200 baud\r\n\r\n");
    QTest::newRow("baud 111, 4402") << QByteArray("E0000000") << f4402
                                    << QByteArray("\r\nInvalid baud rate - defaults to 9600 baud\r\n\r\n");
    QTest::newRow("baud 111, undetermined") << QByteArray("E0000000") << none
                                            << QByteArray("Position 5 on\r\nReserved Dips:");
    QTest::newRow("S1-6 on") << QByteArray("10000000") << none
                             << QByteArray("Reserved Dips:\r\nDip Switch 1 Position 6 on\r\n\r\n");
    QTest::newRow("IR disabled, 4402") << QByteArray("08000000") << f4402
                                       << QByteArray("IR Enabled/Disabled Dips:\r\nDip Switch 1 Position 7 on\r\n"
                                                     "IR disabled\r\n\r\nTest Mode Dips:");
    QTest::newRow("S1-7 on, undetermined") << QByteArray("08000000") << none
                                           << QByteArray("\r\n\r\nDip Switch 1 Position 7 on\r\nTest Mode Dips:");
    QTest::newRow("test mode 01") << QByteArray("02000000") << none
                                  << QByteArray("\r\nDisplay Temperature Test Mode\r\n\r\n");
    QTest::newRow("test mode 10") << QByteArray("04000000") << f4410 << QByteArray("\r\nProduction Test Mode\r\n\r\n");
    QTest::newRow("clear memory on") << QByteArray("01000000") << none << QByteArray("\r\nClear Memory Enabled\r\n\r\n");
    QTest::newRow("7E2") << QByteArray("00010000") << none << QByteArray("\r\n7E2 Data Format\r\n\r\n");

    QTest::newRow("match mode") << QByteArray("00004000") << none << QByteArray("\r\nMatch Mode Selected\r\n\r\n");
    QTest::newRow("test pattern") << QByteArray("00008000") << f4402
                                  << QByteArray("\r\nTest Pattern Selected\r\n\r\n");
    QTest::newRow("both tests, 4402") << QByteArray("0000C000") << f4402
                                      << QByteArray("\r\nDiagnostic Serial Trouble Shooting\r\n\r\nRam Size");
    QTest::newRow("both tests, undetermined") << QByteArray("0000C000") << none
                                              << QByteArray("Position 10 on\r\nRam Size or Reserved Dips:");
    QTest::newRow("512K, 4402") << QByteArray("00002000") << f4402
                                << QByteArray("Dip Switch 3 Position 1 on\r\n512K RAM\r\n\r\n");
    QTest::newRow("S3-1 on, 4410") << QByteArray("00002000") << f4410
                                   << QByteArray("Dip Switch 3 Position 1 on\r\nReserved\r\n\r\nFlash");
    QTest::newRow("flash reserved") << QByteArray("00001000") << none
                                    << QByteArray("Dip Switch 3 Position 2 on\r\nReserved\r\n\r\nDriver");
    QTest::newRow("16 rows") << QByteArray("00000800") << none << QByteArray("\r\n16 row high driver board\r\n\r\n");

    QTest::newRow("height 1, 4410") << QByteArray("00000400") << f4410 << QByteArray("\r\n2 driver high sign\r\n\r\n");
    QTest::newRow("height 1, 4402") << QByteArray("00000400") << f4402 << QByteArray("\r\n1 driver high sign\r\n\r\n");
    QTest::newRow("height 1, undetermined") << QByteArray("00000400") << none
                                            << QByteArray("Position 6 off\r\nSign Length Dips:");
    QTest::newRow("height 2, undetermined") << QByteArray("00000200") << none
                                            << QByteArray("\r\n3 driver high sign\r\n\r\n");
    QTest::newRow("height 5, 4402") << QByteArray("00000500") << f4402 << QByteArray("\r\n6 driver high sign\r\n\r\n");

    QTest::newRow("length 12, 4410") << QByteArray("00000030") << f4410
                                     << QByteArray("\r\n192 column sign\r\n\r\nS1 XX");
    QTest::newRow("length 12, 4402") << QByteArray("00000030") << f4402
                                     << QByteArray("\r\n16 column sign\r\n\r\nS1 XX");
    QTest::newRow("length 15, 4402") << QByteArray("000000F0") << f4402 << QByteArray("\r\n248 column sign\r\n\r\n");
    QTest::newRow("length 1, 4402") << QByteArray("00000080") << f4402 << QByteArray("\r\n48 column sign\r\n\r\n");
    QTest::newRow("length 12, undetermined") << QByteArray("00000030") << none
                                             << QByteArray("Position 10 on\r\nS1 XX");
    QTest::newRow("length 8, undetermined") << QByteArray("00000010") << none
                                            << QByteArray("\r\n128 column sign\r\n\r\nS1 XX");
    QTest::newRow("length 0, 4402") << QByteArray("00000000") << f4402 << QByteArray("\r\n64 column sign\r\nS1 XX");

    QTest::newRow("picture lines") << QByteArray("A5C3810F") << none
                                   << QByteArray("S1 XX10100101\r\nS2 1100001110\r\nS3 0000010000\r\n");
}

void tst_DipSwitchRead::valueLines()
{
    QFETCH(QByteArray, bits);
    QFETCH(QByteArray, family);
    QFETCH(QByteArray, part);
    const QByteArray block = DecodeDipSwitches(bits, family);
    QVERIFY2(block.contains(part), block.constData());
}

// Fields that give the same switches: the unused low bits, either letter case, blanks before
// the digits, fields that are no number, fields the text is too short for, other families.
void tst_DipSwitchRead::sameSwitches_data()
{
    QTest::addColumn<QByteArray>("bits");
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QByteArray>("sameAs");

    QTest::newRow("low bits of the last pair") << QByteArray("0000000F") << QByteArray("4410") << QByteArray("00000000");
    QTest::newRow("lower case") << QByteArray("ffffffff") << QByteArray("4410") << QByteArray("FFFFFFFF");
    QTest::newRow("blank before the digit") << QByteArray(" 8 8 8 8") << QByteArray("4402") << QByteArray("08080808");
    QTest::newRow("blank after the digit ends it") << QByteArray("8 8 8 8 ") << QByteArray("4402")
                                                   << QByteArray("08080808");
    QTest::newRow("no number") << QByteArray("ZZG0\x03\x04--") << QByteArray("4410") << QByteArray("00000000");
    QTest::newRow("digit then no number") << QByteArray("FZ1G") << QByteArray("4410") << QByteArray("0F010000");
    QTest::newRow("two characters") << QByteArray("FF") << QByteArray("4410") << QByteArray("FF000000");
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray("00000000");
    QTest::newRow("4420 is undetermined here") << QByteArray("FFFFFFFF") << QByteArray("4420")
                                               << QByteArray("FFFFFFFF");
}

void tst_DipSwitchRead::sameSwitches()
{
    QFETCH(QByteArray, bits);
    QFETCH(QByteArray, family);
    QFETCH(QByteArray, sameAs);
    const QByteArray sameFamily = family == "4420" ? QByteArray() : family;
    QCOMPARE(DecodeDipSwitches(bits, family), DecodeDipSwitches(sameAs, sameFamily));
}

void tst_DipSwitchRead::ramSize_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("kb");
    QTest::newRow("0200") << QByteArray("0200") << 512;
    QTest::newRow("0080") << QByteArray("0080") << 128;
    QTest::newRow("8000") << QByteArray("8000") << 32768;
    QTest::newRow("FFFF") << QByteArray("FFFF") << 65535;
    QTest::newRow("ffff") << QByteArray("ffff") << 65535;
    QTest::newRow("blank first") << QByteArray(" 200") << 512;
    QTest::newRow("blank among the digits") << QByteArray("1 00") << 1;
    QTest::newRow("no number") << QByteArray("zz00") << 0;
}

void tst_DipSwitchRead::ramSize()
{
    QFETCH(QByteArray, field);
    QFETCH(int, kb);
    const QByteArray reply = "junk" + FakeSign::framedReply("U6", "FFFFFFFF" + field);
    QCOMPARE(DecodeDipSwitchReply(reply, "4410"), allOn4410 + ramLine(kb));
}

void tst_DipSwitchRead::decodeNeedsItsPrefix()
{
    try {
        DecodeDipSwitchReply(FakeSign::framedReply("U5", "000000000200"), "4410");
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), int(platform::RunTimeError::InvalidArgument));
    }
}

void tst_DipSwitchRead::family_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("family");
    QTest::newRow("4410") << FakeSign::framedReply("\"", "144100007") << QByteArray("4410");
    QTest::newRow("4402 anywhere") << QByteArray("xx44020007") << QByteArray("4402");
    QTest::newRow("both: 4410") << QByteArray("44020007 44100007") << QByteArray("4410");
    QTest::newRow("neither") << FakeSign::framedReply("\"", "44100008") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_DipSwitchRead::family()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, family);
    QCOMPARE(DipFamilyOf(reply), family);
}

// Signs 01 (4410) and 02 (4402), both selected: what a change at 01 does to the read.
void tst_DipSwitchRead::read_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("box");

    const QList<QByteArray> both{"01 F\"", "01 FU6", "02 F\"", "02 FU6"};
    const QByteArray undetermined01 = ResultLines::responseFrom("01") + allOffUndetermined() + ramLine(512);
    const QByteArray reply01 = FakeSign::framedReply("U6", "000000000200");

    QTest::newRow("4410 and 4402") << BenchSetup() << lines01 + lines02 << both << false << QString();
    QTest::newRow("4402 named by a reply holding error")
        << generalInfoReply01("error 44020007\x04")
        << ResultLines::responseFrom("01") + allOff4402() + ramLine(512) + lines02 << both << false << QString();
    QTest::newRow("both part numbers: 4410") << generalInfoReply01("E\"44020007,44100007\x04") << lines01 + lines02
                                             << both << false << QString();
    QTest::newRow("no part number: nothing of its own")
        << generalInfoReply01("E\"123441000\x04") << undetermined01 + lines02 << both << false << QString();
    QTest::newRow("general information silent")
        << BenchSetup([](ReadBench &b) { b.sign.removeRegister("01", kGeneralInfoLabel); })
        << noGeneralInfo01 + undetermined01 + lines02 << both << false << QString();
    QTest::newRow("the next address starts undetermined")
        << BenchSetup([](ReadBench &b) { b.sign.removeRegister("02", kGeneralInfoLabel); })
        << lines01
               + "\r\nNo general information response from address 02\r\nUnable to determine sign type\r\n"
               + ResultLines::responseFrom("02") + allOffUndetermined() + ramLine(128)
        << both << false << QString();
    QTest::newRow("U6 data holding error, shown as it came")
        << u6Reply01(FakeSign::framedReply("U6", "errorFF00200"))
        << "\r\n" + FakeSign::framedReply("U6", "errorFF00200") + lines02 << both << false << QString();
    QTest::newRow("U6 of 20") << u6Reply01(FakeSign::framedReply("U6", "00000000020"))
                              << ResultLines::unrecognizable("01", FakeSign::framedReply("U6", "00000000020")) + lines02
                              << both << false << QString();
    QTest::newRow("U6 of 22") << u6Reply01(FakeSign::framedReply("U6", "0000000002000"))
                              << ResultLines::unrecognizable("01", FakeSign::framedReply("U6", "0000000002000")) + lines02
                              << both << false << QString();
    QTest::newRow("U6 without EOT") << u6Reply01(reply01.chopped(1) + 'X')
                                    << ResultLines::unrecognizable("01", reply01.chopped(1) + 'X') + lines02 << both
                                    << false << QString();
    QTest::newRow("U6 silent") << BenchSetup([](ReadBench &b) { b.sign.removeRegister("01", "U6"); })
                               << ResultLines::noResponse("01") + lines02 << both << false << QString();
    QTest::newRow("U6 without its prefix")
        << u6Reply01("EU5 junk\x04")
        << "Error occurred while sending Dip Switch and Memory Size Register command."
               + ResultLines::unrecognizable("01", "EU5 junk\x04")
        << QList<QByteArray>{"01 F\"", "01 FU6"} << true
        << QStringLiteral("The software was unable to determine what was returned from the sign.\r\n\r\n"
                          "Generated in: frmRead, DipMemorySizeRegister function");
    QTest::newRow("port error") << BenchSetup([](ReadBench &b) {
        QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
        b.globals.gSerialComPort = QStringLiteral("COM5");
    }) << ResultLines::comPortError() << QList<QByteArray>{}
                                << false << QStringLiteral("Could not open the port.");
    QTest::newRow("transport failure: its box alone")
        << BenchSetup([](ReadBench &b) { b.globals.gSerialComPort = QStringLiteral("COM12"); }) << QByteArray()
        << QList<QByteArray>{} << true << QStringLiteral("8002");
    QTest::newRow("modem not connected") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
                                         << ResultLines::modemNotConnected() << QList<QByteArray>{} << true
                                         << QStringLiteral("Your modem is not connected.");
    QTest::newRow("no TCP/IP connection") << BenchSetup([](ReadBench &b) { b.link.chooseTCPIP(); })
                                          << ResultLines::noTcpipConnection() << QList<QByteArray>{} << true
                                          << QStringLiteral("You do not have a TCPIP connection.");
}

void tst_DipSwitchRead::read()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(bool, cancelled);
    QFETCH(QString, box);

    ReadBench bench;
    twoSigns(bench);
    if (setup)
        setup(bench);

    bench.run(DipMemorySizeRow());

    QCOMPARE(bench.afterHeading(DipMemorySizeRow()), lines);
    QCOMPARE(commandsSent(bench), sent);
    QCOMPARE(bench.globals.gCancelFlag, cancelled);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    benchoutcome::verifyBox(bench, box);
}

void tst_DipSwitchRead::requestsOfOneAddress()
{
    ReadBench bench;
    twoSigns(bench);
    bench.select("01,", 1);

    bench.run(DipMemorySizeRow());

    const QByteArray header = BuildPacketHeader("Z", "01");
    QCOMPARE(benchoutcome::packetsSent(bench),
             (QList<QByteArray>{WrapPacket(header + "F\"\x04"), WrapPacket(header + "FU6\x04")}));
    QCOMPARE(bench.afterHeading(DipMemorySizeRow()), lines01);
}

// Stop while the general information request waits: that step writes what its reply calls
// for, and the address's U6 request is not sent.
void tst_DipSwitchRead::stopBetweenTheTwoRequests_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("no reply") << true << noGeneralInfo01;
    QTest::newRow("4410 reply") << false << QByteArray();
}

void tst_DipSwitchRead::stopBetweenTheTwoRequests()
{
    QFETCH(bool, silent);
    QFETCH(QByteArray, lines);

    ReadBench bench;
    twoSigns(bench);
    ReadRow row = DipMemorySizeRow();
    if (silent) {
        bench.sign.removeRegister("01", kGeneralInfoLabel);
        QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.link,
                         [&bench](const fixtures::ReceivedPacket &) { bench.globals.gCancelFlag = true; });
    } else {
        // Pressed during the wait, seen once the reply is in.
        row.afterReceive = [](ReadReportCycle &cycle) { cycle.context().globals.gCancelFlag = true; };
    }

    bench.run(row);

    QCOMPARE(commandsSent(bench), QList<QByteArray>{"01 F\""});
    QCOMPARE(bench.afterHeading(row), lines);
    QVERIFY(bench.globals.gCancelFlag);
    QVERIFY(bench.services.prompter.messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_DipSwitchRead)
#include "tst_DipSwitchRead.moc"
