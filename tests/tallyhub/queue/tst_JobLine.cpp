#include "tallyhub/queue/JobLine.h"

#include <QTest>

using tallyhub::JobLine;
using tallyhub::parseJobLine;
using tallyhub::parseJobNumber;

Q_DECLARE_METATYPE(JobLine)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

JobLine job(std::optional<int> number, QByteArray site, QByteArray device, QByteArray address, int errorCheck,
            int dataCompress, QByteArray start, QByteArray stop, QByteArray offset)
{
    return {number, site, device, address, errorCheck, dataCompress, start, stop, offset};
}

const QByteArray Example = "12 \"A\" \"D\" \"555\" 1 1 0 0 0";

} // namespace

class tst_JobLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void lineCutAnywhereReadsOnlyWhatIsThere();
    void jobNumber_data();
    void jobNumber();
};

void tst_JobLine::parse_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<JobLine>("expected");

    QTest::newRow("nine items") << Example << job(12, "A", "D", "555", 1, 1, "0", "0", "0");
    QTest::newRow("as the site manager writes it")
        << QByteArray("1042 \"Main Street\" \"Dial Up\" \"5551234\" 1 0 8 17 -5")
        << job(1042, "Main Street", "Dial Up", "5551234", 1, 0, "8", "17", "-5");
    QTest::newRow("eight items: no hour offset")
        << QByteArray("12 \"A\" \"D\" \"555\" 1 1 0 0") << job(12, "A", "D", "555", 1, 1, "0", "0", {});
    QTest::newRow("empty site name") << QByteArray("7 \"\" \"D\" \"555\" 0 0 3 4 1")
                                     << job(7, {}, "D", "555", 0, 0, "3", "4", "1");
    QTest::newRow("hour offset takes the rest of the line")
        << QByteArray("7 \"S\" \"D\" \"1\" 0 0 3 4 1 extra") << job(7, "S", "D", "1", 0, 0, "3", "4", "1 extra");
    QTest::newRow("bytes above 127 stay bytes")
        << QByteArray("3 \"Caf\xe9\" \"D\" \"\x80\" 0 0 0 0 0") << job(3, "Caf\xe9", "D", "\x80", 0, 0, "0", "0", "0");
    QTest::newRow("non-numeric job number") << QByteArray("x12 \"A\" \"D\" \"555\" 1 1 0 0 0")
                                            << job(std::nullopt, "A", "D", "555", 1, 1, "0", "0", "0");
    QTest::newRow("job number with a sign") << QByteArray("-3 \"A\" \"D\" \"5\" 0 0 0 0 0")
                                            << job(std::nullopt, "A", "D", "5", 0, 0, "0", "0", "0");
    QTest::newRow("empty line") << QByteArray() << job(std::nullopt, {}, {}, {}, 0, 0, {}, {}, {});
    QTest::newRow("job number only") << QByteArray("5") << job(5, {}, {}, {}, 0, 0, {}, {}, {});
    QTest::newRow("unterminated site runs to the end") << QByteArray("5 \"Main St")
                                                       << job(5, "Main St", {}, {}, 0, 0, {}, {}, {});
    QTest::newRow("non-numeric flags read as 0") << QByteArray("5 \"A\" \"D\" \"1\" y n a b c")
                                                 << job(5, "A", "D", "1", 0, 0, "a", "b", "c");
}

void tst_JobLine::parse()
{
    QFETCH(QByteArray, line);
    QFETCH(JobLine, expected);
    QCOMPARE(parseJobLine(line), expected);
}

// Every prefix of a line gives each item as a prefix of its full value (or nothing), and the
// parser touches nothing beyond the prefix (the sanitizer run checks the reads).
void tst_JobLine::lineCutAnywhereReadsOnlyWhatIsThere()
{
    const QByteArray line = "1042 \"Main Street\" \"Dial Up\" \"5551234\" 1 0 8 17 -5";
    const JobLine full = parseJobLine(line);
    for (qsizetype length = 0; length <= line.size(); ++length) {
        const QByteArray cut = line.left(length);
        const JobLine prefix = parseJobLine(QByteArrayView(cut.constData(), length));
        QVERIFY2(full.siteName.startsWith(prefix.siteName), cut.constData());
        QVERIFY2(full.deviceName.startsWith(prefix.deviceName), cut.constData());
        QVERIFY2(full.address.startsWith(prefix.address), cut.constData());
        QVERIFY2(full.startHour.startsWith(prefix.startHour), cut.constData());
        QVERIFY2(full.stopHour.startsWith(prefix.stopHour), cut.constData());
        QVERIFY2(full.hourOffset.startsWith(prefix.hourOffset), cut.constData());
        QVERIFY2(prefix.errorCheck == 0 || prefix.errorCheck == 1, cut.constData());
    }
    QCOMPARE(parseJobLine(line.left(34)).address, QByteArray("5551"));
    QCOMPARE(parseJobLine(line.left(34)).errorCheck, 0);
}

void tst_JobLine::jobNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("decimal") << QByteArray("1042") << std::optional<int>(1042);
    QTest::newRow("zero") << QByteArray("0") << std::optional<int>(0);
    QTest::newRow("leading zeros") << QByteArray("007") << std::optional<int>(7);
    QTest::newRow("largest") << QByteArray("2147483647") << std::optional<int>(2147483647);
    QTest::newRow("too large") << QByteArray("2147483648") << std::optional<int>();
    QTest::newRow("empty") << QByteArray() << std::optional<int>();
    QTest::newRow("trailing letter") << QByteArray("12a") << std::optional<int>();
    QTest::newRow("path") << QByteArray("../12") << std::optional<int>();
    QTest::newRow("blank") << QByteArray(" 12") << std::optional<int>();
}

void tst_JobLine::jobNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(parseJobNumber(text), expected);
}

QTEST_GUILESS_MAIN(tst_JobLine)
#include "tst_JobLine.moc"
