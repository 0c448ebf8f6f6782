#include "ReadBench.h"
#include "ReadRowChecks.h"

#include "diagnostics/read/ClockReads.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using fixtures::FakeSign;

using readchecks::from01;

namespace {

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "date")
        return SendDateRow();
    if (name == "time")
        return SendTimeRow();
    if (name == "format")
        return ReadTimeFormatRow();
    return DimTimeRow();
}

QByteArray labelOf(const ReadRow &row)
{
    return row.command.mid(1);
}

} // namespace

class tst_ClockReads : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void dimTimeWithAllAddresses();
    void decodersNeedTheirPrefix();
};

// A sign's data (or, with `replaceWith`, its whole reply) and what the read writes after its heading.
void tst_ClockReads::replyToLines_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("replaceWith");
    QTest::addColumn<QByteArray>("lines");

    auto add = [](const char *name, const char *read, const QByteArray &data, const QByteArray &lines) {
        QTest::newRow(name) << QByteArray(read) << data << QByteArray() << QByteArray() << from01(lines);
    };
    add("date 12/31/18", "date", "123118", "Date is 12/31/18\r\n");
    add("time 13:05", "time", "1305", "Time is 1:05 PM\r\n");
    add("time 00:00", "time", "0000", "Time is 12:00 AM\r\n");
    add("time 12:00", "time", "1200", "Time is 12:00 PM\r\n");
    add("time 09:30", "time", "0930", "Time is 9:30 AM\r\n");
    add("format M", "format", "M", "Time Format is 24-hour (military)\r\n");
    add("format S", "format", "S", "Time Format is Standard AM/PM\r\n");
    add("format T", "format", "T", "Time Format is 24-hour (true military)\r\n");
    add("format s", "format", "s", "Time Format is \r\n");
    add("dim 2D 6C", "dim", "2D6C", " Dim on time 7:30 AM  Dim off time 6:00 PM\r\n");
    add("dim 00 00", "dim", "0000", " Dim on time 12:00 AM  Dim off time 12:00 AM\r\n");
    add("dim FD", "dim", "12FD", "Dimming On: All Day\r\n");
    add("dim FE FF", "dim", "FEFF", "Dimming On: Never\r\n");
    add("dim FF FE", "dim", "FFFE", "Dimming On: Never\r\n");
    add("dim 6C FF", "dim", "6CFF", "Dimming On: Always\r\n");

    QTest::newRow("junk before the prefix") << QByteArray("time") << QByteArray("1305") << QByteArray("\x01zzE", 4)
                                            << QByteArray() << from01("Time is 1:05 PM\r\n");
    const QByteArray time13 = FakeSign::framedReply(" ", "1305") + 'x';
    QTest::newRow("time of 13 characters") << QByteArray("time") << QByteArray() << QByteArray() << time13
                                           << ResultLines::unrecognizable("01", time13);
    const QByteArray date13 = FakeSign::framedReply(";", "12311");
    QTest::newRow("date of 13 characters") << QByteArray("date") << QByteArray() << QByteArray() << date13
                                           << ResultLines::unrecognizable("01", date13);
    QTest::newRow("format without its prefix")
        << QByteArray("format") << QByteArray() << QByteArray() << QByteArray("E M\x04")
        << "Error occurred while sending Time Format command." + ResultLines::unrecognizable("01", "E M\x04");
}

void tst_ClockReads::replyToLines()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, replaceWith);
    QFETCH(QByteArray, lines);

    const ReadRow &row = rowNamed(read);
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", labelOf(row), data);
    FakeSign::Answering how;
    how.prefix = prefix;
    if (!replaceWith.isEmpty())
        how.replaceWith = replaceWith;
    bench.sign.setAnswering("01", how);

    bench.run(row);

    QCOMPARE(bench.afterHeading(row), lines);
    QCOMPARE(bench.sign.packets().first().command(), row.command);
    const bool failed = lines.startsWith("Error");
    QCOMPARE(bench.globals.gCancelFlag, failed);
    if (failed) {
        QCOMPARE(bench.services.prompter.messages.size(), 1);
        QVERIFY(bench.services.prompter.messages.first().text.endsWith(
            QStringLiteral("Generated in: frmRead, ") + row.routineName + QStringLiteral(" function")));
    }
}

// "from" in lower case while All Addresses is chosen (Stop after the second address).
void tst_ClockReads::dimTimeWithAllAddresses()
{
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "/", "2D6C");
    bench.selectAll();
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.link,
                     [&bench](const fixtures::ReceivedPacket &packet) {
                         if (packet.address == "02")
                             bench.globals.gCancelFlag = true;
                     });
    bench.run(DimTimeRow());
    QCOMPARE(bench.afterHeading(DimTimeRow()),
             "\r\nResponse from Address 01:\r\n Dim on time 7:30 AM  Dim off time 6:00 PM\r\n"
                 + ResultLines::noResponse("02"));
}

void tst_ClockReads::decodersNeedTheirPrefix()
{
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, DecodeDateReply("E/123118"));
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, DecodeTimeReply("E;1305"));
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, DecodeTimeFormatReply("E M"));
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, DecodeDimTimesReply("E;2D6C"));
}

QTEST_GUILESS_MAIN(tst_ClockReads)
#include "tst_ClockReads.moc"
