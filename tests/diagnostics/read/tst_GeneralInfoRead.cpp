#include "ReadBench.h"

#include "diagnostics/read/GeneralInfoRead.h"
#include "diagnostics/read/GeneralReadRows.h"
#include "platform/RunTimeError.h"
#include "tests/fixtures/FakeSign.h"

#include <QTest>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

// Firmware, release date, time, format, speaker, total, separator, free: 29 characters.
QByteArray shortData(const QByteArray &time = "2359", const QByteArray &format = "M",
                     const QByteArray &speaker = "00", const QByteArray &memory = "8000/FFFF")
{
    return "123441000" + QByteArray("0715") + time + format + speaker + memory;
}

// The short data, peripheral part (9), FPGA part (10), three checksums: 60 characters.
QByteArray longData()
{
    return shortData() + "PER100A01" + "FPGA200B02" + "1A2B" + "3C4D" + "5E6F";
}

QByteArray shortLines(const QByteArray &time, const QByteArray &speaker, const QByteArray &memory)
{
    return "Firmware Version and Revision: 123441000\r\n"
           "Firmware Release Date: 07/15\r\n"
           "Signs Time: " + time + "\r\n"
           "Speaker Status: " + speaker + "\r\n"
           + memory + "\r\n";
}

} // namespace

class tst_GeneralInfoRead : public QObject {
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void decode_data();
    void decode();
    void longFormGolden();
    void missingPrefixRaises();
    void sweepGoesOnAfterAStrayReply_data();
    void sweepGoesOnAfterAStrayReply();
};

void tst_GeneralInfoRead::accepted_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    const QByteArray shortReply = FakeSign::framedReply(kGeneralInfoLabel, shortData());
    QCOMPARE(shortReply.size(), kGeneralInfoShortLength);
    QTest::newRow("short, 37") << shortReply << true;
    QTest::newRow("long, 68") << FakeSign::framedReply(kGeneralInfoLabel, longData()) << true;
    QTest::newRow("junk before the prefix") << "\x06garbage" + shortReply << true;
    QTest::newRow("a stray character after EOT, 38") << shortReply + "x" << false;
    QTest::newRow("36") << FakeSign::framedReply(kGeneralInfoLabel, shortData().chopped(1)) << false;
    QTest::newRow("prefix, no EOT") << shortReply.chopped(1) + "x" << false;
    QTest::newRow("EOT, no prefix") << FakeSign::framedReply("#", shortData()) << false;
}

void tst_GeneralInfoRead::accepted()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QCOMPARE(GeneralInfoReplyAccepted(reply), accepted);
}

void tst_GeneralInfoRead::decode_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("lines");
    const QByteArray memory = "TOTAL memory: 32768 bytes\r\nFREE memory: 65535 bytes\r\n";
    QTest::newRow("speaker on, 24-hour") << shortData()
        << shortLines("11:59 PM  24-hour (military)", " On", memory);
    QTest::newRow("speaker off, standard") << shortData("0905", "S", "FF")
        << shortLines("9:05 AM  Standard AM/PM", " Off", memory);
    QTest::newRow("unknown speaker and format") << shortData("1200", "s", "ff")
        << shortLines("12:00 PM  ", "", memory);
    QTest::newRow("speaker 0F, true military") << shortData("0000", "T", "0F")
        << shortLines("12:00 AM  24-hour (true military)", "", memory);
    QTest::newRow("memory without hex digits, other separator") << shortData("2359", "M", "00", "G000-0zz1")
        << shortLines("11:59 PM  24-hour (military)", " On", "TOTAL memory: 0 bytes\r\nFREE memory: 0 bytes\r\n");
}

void tst_GeneralInfoRead::decode()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, lines);
    QCOMPARE(DecodeGeneralInfo("junk E" + FakeSign::framedReply(kGeneralInfoLabel, data)), lines);
}

void tst_GeneralInfoRead::longFormGolden()
{
    const QByteArray reply = "\x06" + FakeSign::framedReply(kGeneralInfoLabel, longData());
    QCOMPARE(DecodeGeneralInfo(reply),
             QByteArray("Firmware Version and Revision: 123441000\r\n"
                        "Firmware Release Date: 07/15\r\n"
                        "Main Low Check Sum: 1A2B\r\n"
                        "Main High Checksum: 3C4D\r\n"
                        "Peripheral Part Number and Version: PER100A01\r\n"
                        "Peripheral Checksum: 5E6F\r\n"
                        "FPGA Part Number and Version: FPGA200B02\r\n"
                        "Signs Time: 11:59 PM  24-hour (military)\r\n"
                        "Speaker Status:  On\r\n"
                        "TOTAL memory: 32768 bytes\r\n"
                        "FREE memory: 65535 bytes\r\n"
                        "\r\n"));
    const GeneralInfoRecord record = GeneralInfoRecordOf(reply);
    QCOMPARE(record.form, GeneralInfoRecord::Form::Long);
    QCOMPARE(record.firmware, QByteArray("123441000"));
    QCOMPARE(GeneralInfoRecordOf(FakeSign::framedReply(kGeneralInfoLabel, shortData())).form,
             GeneralInfoRecord::Form::Short);
}

void tst_GeneralInfoRead::missingPrefixRaises()
{
    try {
        DecodeGeneralInfo(FakeSign::framedReply("#", shortData()));
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), 5);
    }
}

// Three signs, the second answering without the prefix: its reply gets the unrecognizable-
// response lines, no box is shown, gCancelFlag stays clear and the third sign is read.
void tst_GeneralInfoRead::sweepGoesOnAfterAStrayReply_data()
{
    QTest::addColumn<QByteArray>("stray");
    QTest::newRow("no prefix") << QByteArray("stray\x04");
    QTest::newRow("ERROR in upper case") << QByteArray("ERROR\x04");
    QTest::newRow("another register's reply") << FakeSign::framedReply("#", shortData());
    QTest::newRow("E and the label apart") << QByteArray("E \"") + shortData() + "\x03" + "0000\x04";
}

void tst_GeneralInfoRead::sweepGoesOnAfterAStrayReply()
{
    QFETCH(QByteArray, stray);
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", kGeneralInfoLabel, shortData());
    bench.sign.setRegister("03", kGeneralInfoLabel, longData());
    bench.sign.setRegister("02", kGeneralInfoLabel, shortData()); // answered, but with `stray`
    FakeSign::Answering how;
    how.replaceWith = stray;
    bench.sign.setAnswering("02", how);
    bench.select("01,02,03,", 3);

    bench.run(GeneralInfoRow());

    QCOMPARE(bench.addressesSent(), (QList<QByteArray>{"01", "02", "03"}));
    QCOMPARE(bench.afterHeading(GeneralInfoRow()),
             ResultLines::responseFrom("01") + DecodeGeneralInfo(FakeSign::framedReply(kGeneralInfoLabel, shortData()))
                 + ResultLines::unrecognizable("02", stray) + ResultLines::responseFrom("03")
                 + DecodeGeneralInfo(FakeSign::framedReply(kGeneralInfoLabel, longData())));
    QVERIFY(bench.services.prompter.messages.isEmpty());
    QVERIFY(!bench.globals.gCancelFlag);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
}

QTEST_GUILESS_MAIN(tst_GeneralInfoRead)
#include "tst_GeneralInfoRead.moc"
