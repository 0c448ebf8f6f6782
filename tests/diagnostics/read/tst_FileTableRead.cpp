#include "ReadBench.h"

#include "diagnostics/read/FileTableRead.h"
#include "diagnostics/read/GeneralReadRows.h"
#include "platform/RunTimeError.h"
#include "tests/fixtures/FakeSign.h"

#include <QTest>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

QByteArray blanks(int count)
{
    return QByteArray(count, ' ');
}

QByteArray line(const QByteArray &label, const QByteArray &rest)
{
    return "  " + label + blanks(15) + rest + "\r\n";
}

} // namespace

class tst_FileTableRead : public QObject {
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void table_data();
    void table();
    void runTime_data();
    void runTime();
    void columnLine();
    void missingPrefixRaises();
    void sweepGoesOnAfterAStrayReply_data();
    void sweepGoesOnAfterAStrayReply();
};

void tst_FileTableRead::accepted_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    const QByteArray reply = FakeSign::framedReply(kFileTableLabel, "1AU0100FF00");
    QTest::newRow("one entry") << reply << true;
    QTest::newRow("no entries, junk before") << "junk" + FakeSign::framedReply(kFileTableLabel, "") << true;
    QTest::newRow("E$, no EOT") << reply.chopped(1) << false;
    QTest::newRow("EOT, no E$") << FakeSign::framedReply("#", "1AU0100FF00") << false;
}

void tst_FileTableRead::accepted()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QCOMPARE(FileTableReplyAccepted(reply), accepted);
}

void tst_FileTableRead::table_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    const auto framed = [](const QByteArray &entries) { return FakeSign::framedReply(kFileTableLabel, entries); };
    QTest::newRow("no files") << framed("") << QByteArray();
    QTest::newRow("text, always") << framed("1AU0100FF00")
        << line("1", "Text" + blanks(13) + "No" + blanks(13) + "256" + blanks(14) + "Always");
    QTest::newRow("text, times") << framed("2AL04004B8F")
        << line("2", "Text" + blanks(13) + "Yes" + blanks(13) + "1024" + blanks(14) + " 12:30 PM -  11:50 PM");
    QTest::newRow("text, all day and never") << framed("4AU0001FD00" "5AU0001FE00")
        << line("4", "Text" + blanks(13) + "No" + blanks(13) + "1" + blanks(14) + "All Day")
               + line("5", "Text" + blanks(13) + "No" + blanks(13) + "1" + blanks(14) + "Never");
    QTest::newRow("stop code FF read as a time") << framed("6AU000100FF")
        << line("6", "Text" + blanks(13) + "No" + blanks(13) + "1" + blanks(14) + " 12:00 AM -  30:30 PM");
    QTest::newRow("dots, 8 colour") << framed("3DU10504000")
        << line("3", "Dot" + blanks(14) + "No" + blanks(13) + "4176" + blanks(13) + "8 Color");
    QTest::newRow("dots, size FFFF, unknown colour and lock") << framed("7DxFFFF1001")
        << line("7", "Dot" + blanks(14) + blanks(13) + "65535" + blanks(13));
    QTest::newRow("string") << framed("8BL00201234")
        << line("8", "String" + blanks(13) + "Yes" + blanks(13) + "32" + blanks(14));
    QTest::newRow("unknown type skipped") << framed("9XU0100FF00" "1DU00202000")
        << line("1", "Dot" + blanks(14) + "No" + blanks(13) + "32" + blanks(13) + "3 Color");
    QTest::newRow("entry cut short by the end") << QByteArray("E$1AU01")
        << line("1", "Text" + blanks(13) + "No" + blanks(13) + "1" + blanks(14) + " 12:00 AM -  12:00 AM");
    QTest::newRow("junk before, second E$ in an entry") << "E\x06" + framed("ZAUE$00FF00")
        << line("Z", "Text" + blanks(13) + "No" + blanks(13) + "14" + blanks(14) + "Always");
}

void tst_FileTableRead::table()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    QCOMPARE(FormatFileTable(reply), lines);
    QCOMPARE(DecodeFileTable(reply, FileTableColumns::AllAddresses),
             FileTableColumnLine(FileTableColumns::AllAddresses) + lines);
}

void tst_FileTableRead::runTime_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("00") << QByteArray("00") << QByteArray(" 12:00 AM");
    QTest::newRow("06") << QByteArray("06") << QByteArray(" 1:00 AM");
    QTest::newRow("48") << QByteArray("48") << QByteArray(" 12:00 PM");
    QTest::newRow("4B") << QByteArray("4B") << QByteArray(" 12:30 PM");
    QTest::newRow("8F") << QByteArray("8F") << QByteArray(" 11:50 PM");
}

void tst_FileTableRead::runTime()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, text);
    QCOMPARE(FormatRunTime(code), text);
}

void tst_FileTableRead::columnLine()
{
    QCOMPARE(FileTableColumnLine(FileTableColumns::AllAddresses),
             QByteArray("Label     Type     Locked     Size     Run Time/Color\r\n"));
    QCOMPARE(FileTableColumnLine(FileTableColumns::SelectedAddresses),
             QByteArray("Label          Type          Locked          Size          Run Time/Color\r\n"));
}

void tst_FileTableRead::missingPrefixRaises()
{
    try {
        FormatFileTable("E#1AU0100FF00\x04");
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), 5);
    }
}

// Three signs, the second answering without "E$": its reply gets the unrecognizable-response
// lines, no box is shown, gCancelFlag stays clear and the third sign is read. The same for a
// reply with "E$" but no EOT.
void tst_FileTableRead::sweepGoesOnAfterAStrayReply_data()
{
    QTest::addColumn<QByteArray>("stray");
    QTest::newRow("no prefix") << QByteArray("stray\x04");
    QTest::newRow("ERROR in upper case") << QByteArray("ERROR\x04");
    QTest::newRow("another register's reply") << FakeSign::framedReply("#", "1AU0100FF00");
    QTest::newRow("E$, no EOT") << FakeSign::framedReply(kFileTableLabel, "1AU0100FF00").chopped(1);
}

void tst_FileTableRead::sweepGoesOnAfterAStrayReply()
{
    QFETCH(QByteArray, stray);
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", kFileTableLabel, "1AU0100FF00");
    bench.sign.setRegister("03", kFileTableLabel, "2AL04004B8F" "3DU10504000");
    bench.sign.setRegister("02", kFileTableLabel, "1AU0100FF00"); // answered, but with `stray`
    FakeSign::Answering how;
    how.replaceWith = stray;
    bench.sign.setAnswering("02", how);
    bench.select("01,02,03,", 3);

    bench.run(DetailedConfigRow());

    const auto table = [](const QByteArray &entries) {
        return DecodeFileTable(FakeSign::framedReply(kFileTableLabel, entries), FileTableColumns::SelectedAddresses);
    };
    QCOMPARE(bench.addressesSent(), (QList<QByteArray>{"01", "02", "03"}));
    QCOMPARE(bench.afterHeading(DetailedConfigRow()),
             ResultLines::responseFrom("01") + table("1AU0100FF00") + ResultLines::unrecognizable("02", stray)
                 + ResultLines::responseFrom("03") + table("2AL04004B8F" "3DU10504000"));
    QVERIFY(bench.services.prompter.messages.isEmpty());
    QVERIFY(!bench.globals.gCancelFlag);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
}

QTEST_GUILESS_MAIN(tst_FileTableRead)
#include "tst_FileTableRead.moc"
