#include "ReadBench.h"
#include "ReadRowChecks.h"

#include "diagnostics/read/MemoryStatusReads.h"

#include "diagnostics/link/FunctionsText.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using fixtures::FakeSign;

using readchecks::from01;

namespace {

} // namespace

class tst_MemoryStatusReads : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void memoryDumpOfAFailure();
    void serialAddress_data();
    void serialAddress();
    void decodersNeedTheirPrefix();
};

// What one sign's reply to each read gives after the heading.
void tst_MemoryStatusReads::replyToLines_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("lines");

    QTest::newRow("pool 8000 7FFF") << QByteArray("memory") << QByteArray("#") << QByteArray("8000 7FFF")
                                    << from01("TOTAL memory is 32768 bytes\r\nFREE memory is 32767 bytes\r\n");
    QTest::newRow("pool FFFF ffff") << QByteArray("memory") << QByteArray("#") << QByteArray("FFFF ffff")
                                    << from01("TOTAL memory is 65535 bytes\r\nFREE memory is 65535 bytes\r\n");
    QTest::newRow("pool fields that are no number") << QByteArray("memory") << QByteArray("#")
                                                    << QByteArray("G000 1x00")
                                                    << from01("TOTAL memory is 0 bytes\r\nFREE memory is 1 bytes\r\n");

    const char *parity = "Parity error (not even parity)\r\n";
    const char *framing = "Bit framing error (incorrect baud rate)\r\n";
    QTest::newRow("status A: bit 0, bit 6 ignored") << QByteArray("serial") << QByteArray("*") << QByteArray("A")
                                                    << from01(parity + QByteArray("\r\n"));
    QTest::newRow("status 3: bits 0 and 1") << QByteArray("serial") << QByteArray("*") << QByteArray("\x03")
                                            << from01(parity + QByteArray(framing) + "\r\n");
    QTest::newRow("status 64: no error") << QByteArray("serial") << QByteArray("*") << QByteArray("@")
                                         << from01("NO serial error\r\n");
    QTest::newRow("status 128: nothing") << QByteArray("serial") << QByteArray("*") << QByteArray("\x80")
                                         << from01("\r\n");
    QTest::newRow("status 63: all six") << QByteArray("serial") << QByteArray("*") << QByteArray("?")
                                        << from01(parity + QByteArray(framing)
                                                      + "Serial timeout (timeout period exceeded)\r\n"
                                                        "Insufficient serial buffer space (overflow)\r\n"
                                                        "Serial Checksum Error\r\n"
                                                        "Illegal Command Code, File Label, illegal read or write Spcial "
                                                        "Functions\r\n\r\n");

    const QByteArray dumpData("a\x00\r\n b", 6);
    const QByteArray dump = FakeSign::framedReply("%", dumpData);
    QTest::newRow("dump with control bytes")
        << QByteArray("dump") << QByteArray("%") << dumpData
        << from01(dump + "\r\n\r\ncopy of memory dump with converted unprintable characters:\r\nE%a[00][0D][0A][20]b[03]"
                      + dump.mid(9, 4) + "[04]\r\n");
}

void tst_MemoryStatusReads::replyToLines()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, lines);

    const ReadRow &row = read == "memory" ? ReadMemoryRow() : read == "serial" ? SerialErrorStatusRow() : MemoryDumpRow();
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", label, data);
    bench.run(row);
    QCOMPARE(bench.afterHeading(row), lines);
    QCOMPARE(bench.sign.packets().first().command(), row.command);
    QVERIFY(!bench.globals.gCancelFlag);
}

// The dump shows any reply, with or without its prefix, but a transport failure stays a failure.
void tst_MemoryStatusReads::memoryDumpOfAFailure()
{
    ReadBench bench;
    bench.useSerial();
    bench.globals.gSerialComPort = QStringLiteral("COM12");
    bench.run(MemoryDumpRow());
    // The dump takes every reply as it stands, a transport's failure text too.
    const QByteArray failure = "error occurred while sending serially command - invalid port.";
    QCOMPARE(bench.afterHeading(MemoryDumpRow()), ResultLines::responseFrom("01") + failure
                                                      + "\r\n\r\ncopy of memory dump with converted unprintable "
                                                        "characters:\r\n"
                                                      + PrintableDump(failure) + "\r\n");
    QVERIFY(bench.globals.gCancelFlag);
}

void tst_MemoryStatusReads::serialAddress_data()
{
    QTest::addColumn<FakeSign::Answering>("answering");
    QTest::addColumn<QByteArray>("lines");

    FakeSign::Answering junk;
    junk.prefix = "zzE";
    FakeSign::Answering prefixAtTheEnd;
    prefixAtTheEnd.replaceWith = "xxE7";
    QTest::newRow("two characters") << FakeSign::Answering() << QByteArray("\r\nResponse From Address 01: Serial Address is 3C\r\n");
    QTest::newRow("junk before E7") << junk << QByteArray("\r\nResponse From Address 01: Serial Address is 3C\r\n");
    QTest::newRow("E7 ends the reply") << prefixAtTheEnd << QByteArray("\r\nResponse From Address 01: Serial Address is \r\n");
}

void tst_MemoryStatusReads::serialAddress()
{
    QFETCH(FakeSign::Answering, answering);
    QFETCH(QByteArray, lines);
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "7", "3C");
    bench.sign.setAnswering("01", answering);
    bench.run(SerialAddressRow());
    QCOMPARE(bench.afterHeading(SerialAddressRow()), lines);
}

void tst_MemoryStatusReads::decodersNeedTheirPrefix()
{
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, DecodeMemoryPoolReply("E*0100 0080"));
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, DecodeSerialErrorStatusReply("E#@"));
}

QTEST_GUILESS_MAIN(tst_MemoryStatusReads)
#include "tst_MemoryStatusReads.moc"
