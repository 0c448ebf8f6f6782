#include "diagnostics/read/CounterRead.h"
#include "platform/RunTimeError.h"
#include "tests/fixtures/FakeSign.h"

#include <QTest>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

QByteArray record(char number, const QByteArray &control, const QByteArray &times, const QByteArray &target,
                  const QByteArray &sync)
{
    return number + control + times + "00000001" + "00000002" + "00000150" + "00009999" + target + sync;
}

QByteArray targetLines(const char *states) // five of "e"/"d", target file 5 down to 1
{
    QByteArray out;
    for (int file = 5; file >= 1; --file)
        out += "          Target File " + QByteArray::number(file)
            + (states[5 - file] == 'e' ? ": enabled" : ": disabled") + "\r\n";
    return out;
}

} // namespace

class tst_CounterRead : public QObject {
    Q_OBJECT
private slots:
    void control_data();
    void control();
    void targetFiles_data();
    void targetFiles();
    void fiveCountersGolden();
    void missingPrefixRaises();
};

void tst_CounterRead::control_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("E6") << QByteArray("E6")
        << QByteArray(" Count hours = OFF,  Count minutes = ON,  Count days = OFF,  Increment = ON, "
                      " Counter = ON,  Auto Reload = ON,  Count over weekends = ON ");
    QTest::newRow("00") << QByteArray("00")
        << QByteArray(" Count hours = OFF,  Count minutes = OFF,  Count days = OFF,  Decrement = ON, "
                      " Counter = OFF,  Auto Reload = OFF,  Count over weekends = OFF ");
    QTest::newRow("19, bit 01 not shown") << QByteArray("19")
        << QByteArray(" Count hours = ON,  Count minutes = OFF,  Count days = ON,  Decrement = ON, "
                      " Counter = OFF,  Auto Reload = OFF,  Count over weekends = OFF ");
    QTest::newRow("no hex digit") << QByteArray("Z6")
        << QByteArray(" Count hours = OFF,  Count minutes = OFF,  Count days = OFF,  Decrement = ON, "
                      " Counter = OFF,  Auto Reload = OFF,  Count over weekends = OFF ");
}

void tst_CounterRead::control()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);
    QCOMPARE(DecodeCounterControl(field), text);
}

void tst_CounterRead::targetFiles_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("18") << QByteArray("18") << targetLines("dddee");
    QTest::newRow("05") << QByteArray("05") << targetLines("ededd");
    // The counter files write combinations of target files 2 to 5 as "A" to "F".
    QTest::newRow("0A: files 2 and 4") << QByteArray("0A") << targetLines("deded");
    QTest::newRow("1F: all") << QByteArray("1F") << targetLines("eeeee");
    QTest::newRow("0C: files 2 and 3") << QByteArray("0C") << targetLines("ddeed");
    QTest::newRow("no hex digit") << QByteArray("0G") << targetLines("ddddd");
}

void tst_CounterRead::targetFiles()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, lines);
    QCOMPARE(DecodeTargetFiles(field), lines);
}

void tst_CounterRead::fiveCountersGolden()
{
    const QByteArray records = record('1', "E6", "004B", "18", "0100") + record('2', "00", "FD8F", "05", "0012")
        + record('3', "80", "FEFF", "1A", "0000") + record('4', "40", "4800", "00", "9923")
        + record('5', "FF", "FFFE", "0F", "x9 7");
    const QByteArray reply = "\x06" + FakeSign::framedReply(kCounterLabel, records);
    QCOMPARE(reply.size() - 1, kCounterReplyLength);

    const QByteArray lines = DecodeCounterSetup(reply);
    QCOMPARE(lines.count("\r\n"), 85);
    const QByteArray first = lines.left(lines.indexOf("Counter 2:"));
    QCOMPARE(first,
             QByteArray("Counter 1:\r\n"
                        "     Counter Control =  Count hours = OFF,  Count minutes = ON,  Count days = OFF, "
                        " Increment = ON,  Counter = ON,  Auto Reload = ON,  Count over weekends = ON \r\n"
                        "     Counter Start Time = 12:00 AM\r\n"
                        "     Counter Stop Time = 12:30 PM\r\n"
                        "     Counter Start Value = 00000001\r\n"
                        "     Counter Change Value = 00000002\r\n"
                        "     Counter Current Value = 00000150\r\n"
                        "     Counter Target Value = 00009999\r\n"
                        "     Counter Target File: \r\n")
                 + targetLines("dddee")
                 + "     Counter Change Minutes Syncronization = 1\r\n"
                   "     Counter Change Hours Syncronization = 0\r\n"
                   "\r\n");
    QVERIFY(lines.contains("Counter 2:\r\n"));
    QVERIFY(lines.contains("     Counter Start Time = All Day\r\n     Counter Stop Time = 11:50 PM\r\n"));
    QVERIFY(lines.contains("     Counter Start Time = Never\r\n     Counter Stop Time = Always\r\n"));
    QVERIFY(lines.contains("Minutes Syncronization = 0\r\n     Counter Change Hours Syncronization = 12\r\n"));
    QVERIFY(lines.contains("Minutes Syncronization = 99\r\n     Counter Change Hours Syncronization = 23\r\n"));
    QVERIFY(lines.endsWith("Counter 5:\r\n     Counter Control =  Count hours = ON,  Count minutes = ON, "
                           " Count days = ON,  Increment = ON,  Counter = ON,  Auto Reload = ON, "
                           " Count over weekends = ON \r\n     Counter Start Time = Always\r\n"
                           "     Counter Stop Time = Never\r\n"
                           "     Counter Start Value = 00000001\r\n     Counter Change Value = 00000002\r\n"
                           "     Counter Current Value = 00000150\r\n     Counter Target Value = 00009999\r\n"
                           "     Counter Target File: \r\n"
                           + targetLines("eeeed")
                           + "     Counter Change Minutes Syncronization = 0\r\n"
                             "     Counter Change Hours Syncronization = 0\r\n\r\n"));
}

void tst_CounterRead::missingPrefixRaises()
{
    try {
        DecodeCounterSetup("E4" + QByteArray(231, '0'));
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), 5);
    }
}

QTEST_GUILESS_MAIN(tst_CounterRead)
#include "tst_CounterRead.moc"
