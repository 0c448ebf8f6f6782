#include "ReadRowChecks.h"

#include "diagnostics/read/TempLogRead.h"

#include "platform/RunTimeError.h"

#include <QLocale>
#include <QRegularExpression>

using namespace diagnostics;
using namespace readchecks;
using fixtures::FakeSign;

namespace {

// Text between a heading and its body, never read: CR LF, dashes, CR LF.
QByteArray skipped(qsizetype length)
{
    return "\r\n" + QByteArray(length - 4, '-') + "\r\n";
}

QByteArray logText(const QByteArray &daily, const QByteArray &sixMonth, const QByteArray &error)
{
    return "DAILY LOG:" + skipped(14) + daily + "6 MONTH LOG:" + skipped(20) + sixMonth + "ERROR LOG:" + skipped(29)
        + error;
}

QByteArray logReply(const QByteArray &text)
{
    return FakeSign::framedReply("L", text);
}

QByteArray temperatures(const QByteArray &internalMin, const QByteArray &internalMax, const QByteArray &externalMin,
                        const QByteArray &externalMax)
{
    return "Internal Min = " + internalMin + "    Internal Max = " + internalMax + "    External Min = " + externalMin
        + "    External Max = " + externalMax;
}

QByteArray section(const QByteArray &address, const char *title, const QByteArray &lines)
{
    return "\r\n" + ResultLines::responseFrom(address) + title + "\r\n" + lines;
}

const QByteArray kNoDaily = "There are no daily logs to display\r\n";
const QByteArray kNoSixMonth = "There are no 6 month log entries to display\r\n";
const QByteArray kNoError = "There are no error log entries to display\r\n";

QByteArray report(const QByteArray &daily, const QByteArray &sixMonth, const QByteArray &error,
                  const QByteArray &address = "01")
{
    return section(address, "Daily Log", daily) + section(address, "6 Month Log", sixMonth)
        + section(address, "Error Log", error);
}

// One entry of each log, as the sign writes them, and as they are listed.
const QByteArray kDailyLine = "+025C +037C +072F +099F\r\n";
const QByteArray kSixMonthLine = "05/01 +038C -127C -127F +080F\r\n";
const QByteArray kErrorLine = "04/30 23:59 3 -018C +000C -127C +101F\r\n";
const QByteArray kDailyEntry = temperatures("+077F", "+099F", "+072F", "+099F") + "\r\n";
const QByteArray kSixMonthEntry = "Date: 05/01    " + temperatures("+100F", "NA", "NA", "+080F") + "\r\n";
const QByteArray kErrorEntry =
    "Date: 04/30    Time: 23:59    Error: 3    " + temperatures("-00F", "+032F", "-127C", "+101F") + "\r\n";

const QByteArray kStamp = "<stamp>\r\n";

// The results with every time stamp (the test locale's short date and time of day) as kStamp.
QByteArray stampsMarked(const QByteArray &text)
{
    static const QRegularExpression stamp(QStringLiteral("\\d{1,2}/\\d{1,2}/\\d{2} \\d{1,2}:\\d{2}:\\d{2} [AP]M\r\n"));
    return QString::fromLatin1(text).replace(stamp, QString::fromLatin1(kStamp)).toLatin1();
}

} // namespace

class tst_TempLogRead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void replyToLines_data();
    void replyToLines();
    void internalField_data();
    void internalField();
    void externalField_data();
    void externalField();
    void missingHeadingGoesOn();
    void timeOut_data();
    void timeOut();
    void stampBeforeEveryOutcome_data();
    void stampBeforeEveryOutcome();
    void stamp_data();
    void stamp();
    void requestBytes();
};

void tst_TempLogRead::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_TempLogRead::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

// Sign 01's whole reply to "FL", and what the read writes after its heading.
void tst_TempLogRead::replyToLines_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    auto add = [](const char *name, const QByteArray &reply, const QByteArray &lines, const QString &box = {}) {
        QTest::newRow(name) << reply << kStamp + lines << box;
    };
    auto failure = [](const QByteArray &reply) {
        return "Error occurred while sending Temperature Log command." + ResultLines::unrecognizable("01", reply);
    };

    add("one entry each", logReply(logText(kDailyLine, kSixMonthLine, kErrorLine)),
        report(kDailyEntry, kSixMonthEntry, kErrorEntry));
    add("two entries", logReply(logText(kDailyLine + kDailyLine, kSixMonthLine + kSixMonthLine, kErrorLine + kErrorLine)),
        report(kDailyEntry + kDailyEntry, kSixMonthEntry + kSixMonthEntry, kErrorEntry + kErrorEntry));
    add("junk before the reply", "\x06junk" + logReply(logText(kDailyLine, kSixMonthLine, kErrorLine)),
        report(kDailyEntry, kSixMonthEntry, kErrorEntry));
    add("bodies without CR LF", logReply(logText("none", "", "")), report(kNoDaily, kNoSixMonth, kNoError));
    add("text after the last CR LF", logReply(logText(kDailyLine + "+030C +031C", kSixMonthLine + "05/02", kErrorLine)),
        report(kDailyEntry, kSixMonthEntry, kErrorEntry));
    // "\n+02": the line feed is no part of the number, 2 C is 35.6 F.
    add("a short line runs into the next", logReply(logText("+025C\r\n" + kDailyLine, "", "")),
        report(temperatures("+077F", "+036F", " +037", " +072") + "\r\n" + kDailyEntry, kNoSixMonth, kNoError));
    add("fields past the end of the body", logReply(logText("+025\r\n", "", "")),
        report(temperatures("+077F", "+032F", "", "") + "\r\n", kNoSixMonth, kNoError));
    add("the error log's body starts past the end", logReply(logText(kDailyLine, kSixMonthLine, "").chopped(26)),
        report(kDailyEntry, kSixMonthEntry, kNoError));
    add("a heading again where nothing is read",
        logReply("DAILY LOG:" + skipped(14) + kDailyLine + "6 MONTH LOG:" + "\r\nDAILY LOG:------\r\n" + kSixMonthLine
                 + "ERROR LOG:" + skipped(29) + kErrorLine),
        report(kDailyEntry, kSixMonthEntry, kErrorEntry));
    const QByteArray holdingError =
        logReply("DAILY LOG:" + skipped(14) + kDailyLine + "6 MONTH LOG:" + skipped(20) + kSixMonthLine + "ERROR LOG:"
                 + "\r\n" + QByteArray("error, min, max").leftJustified(25) + "\r\n" + kErrorLine);
    add("the word error: shown as it came", holdingError, "\r\n" + holdingError);
    add("6 MONTH LOG: where the daily body begins",
        logReply("DAILY LOG:" + skipped(14) + "6 MONTH LOG:" + skipped(20) + kSixMonthLine + "ERROR LOG:" + skipped(29)),
        report(kNoDaily, kSixMonthEntry, kNoError));

    add("no EL", "\x15", ResultLines::unrecognizable("01", "\x15"));
    const QByteArray noEot = logReply(logText(kDailyLine, kSixMonthLine, kErrorLine)).chopped(1);
    add("no EOT", noEot, ResultLines::unrecognizable("01", noEot));
    const QByteArray noErrorLog = logReply(logText(kDailyLine, kSixMonthLine, kErrorLine).replace("ERROR", "Error"));
    add("no ERROR LOG:", noErrorLog, ResultLines::unrecognizable("01", noErrorLog));

    // One character short of the daily body's start: a length of -1 is no "rest of the reply".
    const QByteArray dailyTooShort =
        logReply("DAILY LOG:" + skipped(13) + "6 MONTH LOG:" + skipped(20) + kSixMonthLine + "ERROR LOG:" + skipped(29));
    add("6 MONTH LOG: within the daily heading's 24", dailyTooShort, failure(dailyTooShort), kUndecodedBox);
    const QByteArray sixMonthFirst =
        logReply("6 MONTH LOG:" + skipped(20) + "DAILY LOG:" + skipped(14) + "ERROR LOG:" + skipped(29));
    add("6 MONTH LOG: before DAILY LOG:", sixMonthFirst, failure(sixMonthFirst), kUndecodedBox);
    const QByteArray sixMonthTooShort =
        logReply("DAILY LOG:" + skipped(14) + "6 MONTH LOG:" + "ERROR LOG:" + skipped(29) + kErrorLine);
    add("ERROR LOG: within the 6 month heading's 32", sixMonthTooShort, failure(sixMonthTooShort), kUndecodedBox);
    // What was listed before the line that overflows stays.
    const QByteArray hot = logReply(logText(kDailyLine, "05/01 9e99C +000C +072F +080F\r\n", kErrorLine));
    add("an internal reading past 16 bits",
        hot, section("01", "Daily Log", kDailyEntry) + section("01", "6 Month Log", "") + failure(hot),
        QStringLiteral("6\r\n"));
}

void tst_TempLogRead::replyToLines()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);

    ReadBench bench;
    bench.useSerial();
    bench.sign.setCommandReply("01", "FL", reply);

    bench.run(TempLogRow());

    QCOMPARE(stampsMarked(bench.afterHeading(TempLogRow())), lines);
    verifyFailureBox(bench, TempLogRow(), box);
}

void tst_TempLogRead::internalField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("25") << QByteArray("+025C") << QByteArray("+077F");
    QTest::newRow("37: 98.6 up") << QByteArray("+037C") << QByteArray("+099F");
    QTest::newRow("38: 100.4 down") << QByteArray("+038C") << QByteArray("+100F");
    QTest::newRow("0") << QByteArray("+000C") << QByteArray("+032F");
    QTest::newRow("-13: one zero") << QByteArray("-013C") << QByteArray("+09F");
    QTest::newRow("-18: 0 takes the minus") << QByteArray("-018C") << QByteArray("-00F");
    QTest::newRow("-20") << QByteArray("-020C") << QByteArray("-04F");
    QTest::newRow("-40") << QByteArray("-040C") << QByteArray("-040F");
    QTest::newRow("missing") << QByteArray("-127C") << QByteArray("NA");
    QTest::newRow("-127F is converted") << QByteArray("-127F") << QByteArray("-197F");
    QTest::newRow("only four characters count") << QByteArray("+0259") << QByteArray("+077F");
    QTest::newRow("no digits") << QByteArray("abcde") << QByteArray("+032F");
    QTest::newRow("empty") << QByteArray() << QByteArray("+032F");
    QTest::newRow("a half goes to the even neighbour") << QByteArray("+2.5C") << QByteArray("+036F");
}

void tst_TempLogRead::internalField()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);
    QCOMPARE(TempLogInternal(field), text);
}

void tst_TempLogRead::externalField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("as received") << QByteArray("+072F") << QByteArray("+072F");
    QTest::newRow("missing") << QByteArray("-127F") << QByteArray("NA");
    QTest::newRow("-127C is shown") << QByteArray("-127C") << QByteArray("-127C");
    QTest::newRow("any text") << QByteArray(" ab\r") << QByteArray(" ab\r");
}

void tst_TempLogRead::externalField()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);
    QCOMPARE(TempLogExternal(field), text);
}

// A reply without one of the headings is unrecognizable; the next address is read.
void tst_TempLogRead::missingHeadingGoesOn()
{
    ReadBench bench;
    bench.useSerial();
    bench.select("01,02,", 2);
    const QByteArray noDailyLog = logReply(logText(kDailyLine, kSixMonthLine, kErrorLine).mid(1));
    bench.sign.setCommandReply("01", "FL", noDailyLog);
    bench.sign.setRegister("02", "L", logText(kDailyLine, kSixMonthLine, kErrorLine));

    bench.run(TempLogRow());

    QCOMPARE(stampsMarked(bench.afterHeading(TempLogRow())),
             kStamp + ResultLines::unrecognizable("01", noDailyLog) + kStamp
                 + report(kDailyEntry, kSixMonthEntry, kErrorEntry, "02"));
    verifyFailureBox(bench, TempLogRow(), {});
}

// A silent sign: 25 s of silence on the serial link, the usual 10 s on TCP/IP; the stamp then
// gives the clock's date and time when the wait ended, 15 s before midnight when it began.
void tst_TempLogRead::timeOut_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QByteArray>("stampBegins");
    QTest::newRow("serial") << false << 25000 << QByteArray("1/1/27 12:00:1");
    QTest::newRow("tcp") << true << 10000 << QByteArray("12/31/26 11:59:5");
}

void tst_TempLogRead::timeOut()
{
    QFETCH(bool, tcp);
    QFETCH(int, timeoutMs);
    QFETCH(QByteArray, stampBegins);

    ReadBench bench;
    if (tcp)
        bench.useTcp();
    else
        bench.useSerial();
    bench.sign.setRegister("01", "L", logText(kDailyLine, kSixMonthLine, kErrorLine));
    bench.sign.staySilent("01");
    qint64 sentAt = -1;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.link,
                     [&] { sentAt = bench.services.clock.elapsedMs(); });
    bench.services.clock.setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 45)));

    bench.run(TempLogRow());

    const qint64 waited = bench.services.clock.elapsedMs() - sentAt;
    QVERIFY2(sentAt >= 0 && waited >= timeoutMs && waited < timeoutMs + 1000, qPrintable(QString::number(waited)));
    const QByteArray stamp = TempLogStamp(bench.services.clock.now(), QLocale());
    QVERIFY2(stamp.startsWith(stampBegins), stamp.constData());
    QCOMPARE(bench.afterHeading(TempLogRow()), stamp + ResultLines::noResponse("01"));
}

// The stamp comes as soon as the exchange is over, whatever it brought; a missing link ends
// the read before any exchange, without one.
void tst_TempLogRead::stampBeforeEveryOutcome_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("no response") << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); })
                                 << kStamp + ResultLines::noResponse("01");
    QTest::newRow("port error") << BenchSetup([](ReadBench &b) {
        QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
        b.globals.gSerialComPort = QStringLiteral("COM5");
    }) << kStamp + ResultLines::comPortError();
    QTest::newRow("transport failure")
        << BenchSetup([](ReadBench &b) { b.globals.gSerialComPort = QStringLiteral("COM12"); })
        << kStamp + ResultLines::failure("error occurred while sending serially command - invalid port.");
    QTest::newRow("modem not connected") << BenchSetup([](ReadBench &b) { b.link.chooseModem(); })
                                         << ResultLines::modemNotConnected();
}

void tst_TempLogRead::stampBeforeEveryOutcome()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);

    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "L", logText(kDailyLine, kSixMonthLine, kErrorLine));
    setup(bench);

    bench.run(TempLogRow());

    QCOMPARE(stampsMarked(bench.afterHeading(TempLogRow())), lines);
}

void tst_TempLogRead::stamp_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("stamp");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("5/1/26 9:30:05 PM\r\n");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QByteArray("01.05.26 21:30:05\r\n");
    // The time zone stands first there.
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << QByteArray("2026/5/1 21:30:05\r\n");
}

void tst_TempLogRead::stamp()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, stamp);
    QCOMPARE(TempLogStamp(QDateTime(QDate(2026, 5, 1), QTime(21, 30, 5)), locale), stamp);
}

void tst_TempLogRead::requestBytes()
{
    verifyRequestsTo0AAnd1F(TempLogRow(), "FL", "FL");
}

QTEST_GUILESS_MAIN(tst_TempLogRead)
#include "tst_TempLogRead.moc"
