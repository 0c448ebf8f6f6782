#include "ReadBench.h"

#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/read/GeneralReadRows.h"
#include "diagnostics/read/SnapreelRead.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"
#include "tests/fixtures/FakeSign.h"

#include <QTest>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

// Name (9), lock flag, rows (4), columns (4), colour code (2), four characters not read.
QByteArray record(const QByteArray &name, char lock, const QByteArray &rows = "0010",
                  const QByteArray &columns = "00A0", const QByteArray &color = "02")
{
    return name.leftJustified(9, ' ', true) + lock + rows + columns + color + "0000";
}

QByteArray framed(const QByteArray &records)
{
    return FakeSign::framedReply(kSnapreelLabel, records);
}

QByteArray line(const QByteArray &name, const QByteArray &lock, const QByteArray &rows, const QByteArray &columns,
                const QByteArray &color)
{
    return name.leftJustified(9, ' ') + QByteArray(12, ' ') + lock + QByteArray(15, ' ') + rows + QByteArray(21, ' ')
        + columns + QByteArray(18, ' ') + color + "\r\n";
}

const QByteArray kColumnLine = "File Name          Locked          Rows               Columns          Colors\r\n";

} // namespace

Q_DECLARE_METATYPE(diagnostics::SnapreelReply)

class tst_SnapreelRead : public QObject {
    Q_OBJECT
private slots:
    void classify_data();
    void classify();
    void table_data();
    void table();
    void notRecognizedLines();
    void missingPrefixRaises();
    void sweep_data();
    void sweep();
};

void tst_SnapreelRead::classify_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<SnapreelReply>("kind");
    using K = SnapreelReply;
    QTest::newRow("empty list") << framed("") << K::EmptyList;
    QTest::newRow("empty list, junk before") << "\x06LUL" + framed("") << K::EmptyList;
    QTest::newRow("one locked record") << framed(record("ANIM1", 'L')) << K::Table;
    QTest::newRow("one unlocked record") << framed(record("ANIM1", 'U')) << K::Table;
    // Letters L and U in the names, or before the prefix, do not count.
    QTest::newRow("locked, name with L") << "LU" + framed(record("LOGO", 'L')) << K::Table;
    QTest::newRow("unlocked, names with L and U") << framed(record("LULU", 'U') + record("BLUE", 'U')) << K::Table;
    QTest::newRow("locked and unlocked mixed")
        << framed(record("A", 'U') + record("B", 'L') + record("C", 'U') + record("D", 'L')) << K::Table;
    QTest::newRow("lock flag neither L nor U") << framed(record("A", 'L') + record("B", 'l')) << K::NotRecognizableFormat;
    QTest::newRow("a record one short") << framed(record("A", 'L') + record("B", 'L').chopped(1))
                                        << K::NotRecognizableFormat;
    QTest::newRow("one character after EOT") << framed(record("A", 'L')) + "x" << K::NotRecognizableFormat;
    QTest::newRow("shorter than an empty list") << QByteArray("E8\x03\x04") << K::NotRecognizableFormat;
    QTest::newRow("records, no EOT") << framed(record("A", 'L')).chopped(1) + "0" << K::Unrecognizable;
    QTest::newRow("no E8") << FakeSign::framedReply("9", record("A", 'L')) << K::Unrecognizable;
}

void tst_SnapreelRead::classify()
{
    QFETCH(QByteArray, reply);
    QFETCH(SnapreelReply, kind);
    QCOMPARE(ClassifySnapreelReply(reply), kind);
}

void tst_SnapreelRead::table_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("empty list") << framed("") << QByteArray("No Snapreels/GIFs\r\n");
    QTest::newRow("one record") << "junkE" + framed(record("ANIM1", 'U'))
        << kColumnLine + line("ANIM1", "No", "16", "160", "3 Color");
    QTest::newRow("colours, locks, sizes above 7FFF")
        << framed(record("BIG GIF", 'L', "FFFF", "8000", "01") + record("LOGO", 'U', "0008", "0050", "04")
                  + record("ODD", 'L', "zz10", "0001", "03"))
        << kColumnLine + line("BIG GIF", "Yes", "65535", "32768", "1 Color") + line("LOGO", "No", "8", "80", "8 Color")
               + line("ODD", "Yes", "0", "1", "");
    QTest::newRow("name blanks kept") << framed(record(" A B", 'L'))
        << kColumnLine + line(" A B", "Yes", "16", "160", "3 Color");
}

void tst_SnapreelRead::table()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    QCOMPARE(DecodeSnapreel(reply), lines);
}

void tst_SnapreelRead::notRecognizedLines()
{
    QCOMPARE(SnapreelNotRecognizedLines("1A", "E8 x\x04"),
             QByteArray("\r\nResponse from address 1A not in a recognizable format.\r\nResponse:  E8[20]x[04]\r\n"));
}

void tst_SnapreelRead::missingPrefixRaises()
{
    try {
        DecodeSnapreel(FakeSign::framedReply("9", record("A", 'L')));
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), 5);
    }
}

// The read over 01 and 02, 01 answering as given: what 01's reply gives, and whether the
// read goes on to 02. A reply without "E8" is a reply without its prefix, as in the standard
// cycle: the failure handler ends the read.
void tst_SnapreelRead::sweep_data()
{
    QTest::addColumn<QByteArray>("reply01");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("goesOn");

    const QByteArray table01 = framed(record("ANIM1", 'U'));
    QTest::newRow("table") << table01 << ResultLines::responseFrom("01") + DecodeSnapreel(table01) << true;
    QTest::newRow("empty list") << framed("") << ResultLines::responseFrom("01") + "No Snapreels/GIFs\r\n" << true;
    const QByteArray notRecords = framed(record("A", 'L') + "x");
    QTest::newRow("E8 and EOT, not records") << notRecords << SnapreelNotRecognizedLines("01", notRecords) << true;
    const QByteArray noEot = framed(record("A", 'L')).chopped(1);
    QTest::newRow("E8, no EOT") << noEot << ResultLines::unrecognizable("01", noEot) << true;
    for (const QByteArray &stray : {QByteArray("stray\x04"), QByteArray("ERROR\x04"),
                                    FakeSign::framedReply("9", record("A", 'L'))}) {
        QTest::newRow(("no E8: " + PrintableDump(stray)).constData())
            << stray
            << "Error occurred while sending List of Snapreel/GIFs command." + ResultLines::unrecognizable("01", stray)
            << false;
    }
}

void tst_SnapreelRead::sweep()
{
    QFETCH(QByteArray, reply01);
    QFETCH(QByteArray, lines);
    QFETCH(bool, goesOn);

    ReadBench bench;
    bench.useSerial();
    const QByteArray records02 = record("LOGO", 'L') + record("GIF2", 'L');
    bench.sign.setRegister("02", kSnapreelLabel, records02);
    bench.sign.setRegister("01", kSnapreelLabel, ""); // answered, but with `reply01`
    FakeSign::Answering how;
    how.replaceWith = reply01;
    bench.sign.setAnswering("01", how);
    bench.select("01,02,", 2);

    bench.run(SnapreelRow());

    const QByteArray lines02 = ResultLines::responseFrom("02") + DecodeSnapreel(framed(records02));
    QCOMPARE(bench.afterHeading(SnapreelRow()), lines + (goesOn ? lines02 : QByteArray()));
    QCOMPARE(bench.addressesSent(), (goesOn ? QList<QByteArray>{"01", "02"} : QList<QByteArray>{"01"}));
    QCOMPARE(bench.globals.gCancelFlag, !goesOn);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), goesOn ? 0 : 1);
    if (!goesOn) {
        QCOMPARE(shown.first().text,
                 QStringLiteral("The software was unable to determine what was returned from the sign.\r\n\r\n"
                                "Generated in: frmRead, Snapreel function"));
        QCOMPARE(shown.first().icon, platform::Prompter::Icon::Information);
    }
}

QTEST_GUILESS_MAIN(tst_SnapreelRead)
#include "tst_SnapreelRead.moc"
