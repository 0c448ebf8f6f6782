#include "RegisterReadCases.h"

#include "diagnostics/read/RunFileTimeRead.h"

using namespace diagnostics;
using namespace registercases;

namespace {

// Label, start day, month, year and time, end day, month, year and time: 25 characters.
const QByteArray entryA = "A" "15" "01" "2024" "0930" "20" "02" "2025" "1305";
const QByteArray entryB = "B" "31" "12" "2023" "0000" "01" "01" "2024" "1200";

} // namespace

class tst_RunFileTimeRead : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void request();
};

// Signs 01 and 02 selected, 02 silent.
void tst_RunFileTimeRead::replyToLines_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    const QByteArray goesOn = ResultLines::noResponse("02");
    const auto add = [&](const char *name, const BenchSetup &setup, const QByteArray &lines) {
        QTest::newRow(name) << setup << from01(lines) + goesOn << QString();
    };
    add("empty table", holds(":", ""), "Run File Times: NONE\r\n");
    add("empty table after junk", holds(":", "", QByteArray("\x06\0E;\x04", 5)), "Run File Times: NONE\r\n");
    // The time of day is written without a leading blank.
    add("two entries", holds(":", "02 00 " + entryA + ',' + entryB + ";01"),
        "Run File Times: \r\n"
        "Number of run time entries: 02\r\n"
        "Internal Status: OK - no errors\r\n"
        "File Label: A\r\n"
        "Start: 01/15/2024 at 9:30 AM\r\n"
        "End: 02/20/2025 at 1:05 PM\r\n"
        "File Label: B\r\n"
        "Start: 12/31/2023 at 12:00 AM\r\n"
        "End: 01/01/2024 at 12:00 PM\r\n"
        "Query Status: No Room - Out of storage\r\n"
        "\r\n");
    add("no entries, longer than empty", holds(":", "00 05 ;00"),
        "Run File Times: \r\n"
        "Number of run time entries: 00\r\n"
        "Internal Status: Locked - attemped to access a locked file\r\n"
        "Query Status: OK - no errors\r\n"
        "\r\n");
    add("prefix and EOT only is no empty table", answers(":", "E:\x04"),
        "Run File Times: \r\n"
        "Number of run time entries: \x04\r\n"
        "Internal Status: \r\n"
        "Query Status: \r\n"
        "\r\n");
    QTest::newRow("a reply holding error, shown as it came")
        << holds(":", "error;09") << "\r\n" + FakeSign::framedReply(":", "error;09") + goesOn << QString();

    const QByteArray cutOff = "E:02 00 " + entryA.left(10);
    QTest::newRow("cut off before EOT") << answers(":", cutOff) << ResultLines::unrecognizable("01", cutOff) + goesOn
                                        << QString();
    const QByteArray nuls(3, '\0');
    QTest::newRow("no prefix ends the read")
        << answers(":", nuls)
        << "Error occurred while sending Run File Time command." + ResultLines::unrecognizable("01", nuls)
        << unableToDetermine(QStringLiteral("RunFileTime"));
}

void tst_RunFileTimeRead::replyToLines()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);
    checkTwoSigns(RunFileTimeRow(), setup, lines, box, box.isEmpty(), !box.isEmpty());
}

void tst_RunFileTimeRead::request()
{
    checkRequest(RunFileTimeRow(), "F:0");
}

QTEST_GUILESS_MAIN(tst_RunFileTimeRead)
#include "tst_RunFileTimeRead.moc"
