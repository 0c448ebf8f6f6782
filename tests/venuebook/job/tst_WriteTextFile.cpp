#include "venuebook/job/WriteTextFile.h"

#include "venuebook/job/TextFileName.h"

#include "tests/venuebook/job/RecordingJobHost.h"

#include "protocol/PacketEscape.h"
#include "protocol/SignPacket.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace venuebook::job;
using protocol::PacketForm;
using suite::sitestore::MsgInfo;

namespace {

// A job for the site "Z01" whose message has been read as `text`, with `codes` for its first
// positions (the others plain). Level 1 on a serial line writes raw, everything else bracket.
struct TestJob {
    QTemporaryDir folder;
    RecordingJobHost host;
    FillInList fillIns;
    JobState job;

    explicit TestJob(int level, const QByteArray &text = "A", const QList<int> &codes = {})
    {
        job.host = &host;
        job.fillInList = &fillIns;
        job.folderPath = folder.path() + QLatin1Char('/');
        job.level = level;
        job.form = level == 1 ? PacketForm::Raw : PacketForm::BracketEscape;
        job.addressField = "Z01";
        std::iota(job.translation.begin(), job.translation.end(), 0);
        setText(text, codes);
    }

    void setText(const QByteArray &text, const QList<int> &codes = {})
    {
        job.textBuffer = text + '\0';
        job.codeBuffer = codes;
        while (job.codeBuffer.size() < job.textBuffer.size())
            job.codeBuffer.append(0);
    }

    QByteArray fileBytes(const QString &name) const
    {
        QFile file(job.folderPath + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

MsgInfo message(const QByteArray &fileName, int sortKey = 1)
{
    MsgInfo info;
    info.fileName = fileName;
    info.sortKey = sortKey;
    return info;
}

QByteArray checksumOf(const QByteArray &textCommand)
{
    quint16 sum = 0x02 + 0x03;
    for (const char c : textCommand)
        sum += quint8(c);
    return protocol::checksumDigits(sum);
}

// The text packet as it should be: the command's bytes ("A", label, text) given raw.
QByteArray textPacket(PacketForm form, const QByteArray &address, const QByteArray &command)
{
    if (form == PacketForm::Raw)
        return '\x01' + address + '\x02' + command + '\x03' + checksumOf(command) + '\x04';
    return "]!" + address + "]\"" + protocol::BracketEscape(command) + "]#" + checksumOf(command) + "]$";
}

// The text between the label and ETX of a written packet, decoded.
QByteArray sentText(const QByteArray &packet)
{
    const QByteArray decoded = protocol::decode(packet);
    const qsizetype start = decoded.indexOf('\x02') + 3;
    const qsizetype end = decoded.lastIndexOf('\x03');
    return start >= 3 && end >= start ? decoded.mid(start, end - start) : QByteArray("<no packet>");
}

} // namespace

class tst_WriteTextFile : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void labelsStepOverReservedOnes();
    void singleCharacterPacket_data();
    void singleCharacterPacket();
    void bracketInTextIsEscapedAndCounted();
    void pagerModemAddress_data();
    void pagerModemAddress();
    void lineEndsSendNothing_data();
    void lineEndsSendNothing();
    void stopStillWritesACompletePacket();
    void fileNames_data();
    void fileNames();
    void sameNameTwiceGetsNumbered();
    void refusedNameIsReported();
    void labelPastTheLastIsReported();
    void failedWriteIsReported();
    void memoryConfigEntry_data();
    void memoryConfigEntry();
    void unlockedMessages();
    void runDays_data();
    void runDays();
    void runTimeCommands_data();
    void runTimeCommands();
    void messageOnlyFillInsAreAskedAgain();
};

void tst_WriteTextFile::labels_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("sortKey");
    QTest::addColumn<bool>("counterFile");
    QTest::addColumn<int>("label"); // -1 for none

    QTest::newRow("first message") << 32 << 1 << false << int('!');
    QTest::newRow("sort key 15") << 32 << 15 << false << int('/');
    QTest::newRow("sort key 16 steps over 0") << 32 << 16 << false << int('1');
    QTest::newRow("sort key 16 with a counter file") << 32 << 16 << true << int('6');
    QTest::newRow("counter file, sort key 15 unchanged") << 32 << 15 << true << int('/');
    QTest::newRow("sort key 30 steps over ?") << 32 << 30 << false << int('@');
    QTest::newRow("sort key 31 steps over ? and A") << 32 << 31 << false << int('B');
    QTest::newRow("the last label") << 32 << 92 << false << 0x7F;
    QTest::newRow("0x80 refused") << 32 << 93 << false << -1;
    QTest::newRow("counter file, 0x80 refused sooner") << 32 << 88 << true << -1;
    QTest::newRow("another base") << 64 << 0 << false << int('C');
    QTest::newRow("a sum past one byte does not wrap round") << 32 << 256 + 1 << false << -1;
}

void tst_WriteTextFile::labels()
{
    QFETCH(int, base);
    QFETCH(int, sortKey);
    QFETCH(bool, counterFile);
    QFETCH(int, label);

    JobState job;
    job.textLabelBase = base;
    job.counterFilePresent = counterFile;
    const std::optional<char> given = textFileLabel(job, sortKey);
    QCOMPARE(given.has_value(), label >= 0);
    if (given)
        QCOMPARE(int(quint8(*given)), label);
}

void tst_WriteTextFile::labelsStepOverReservedOnes()
{
    for (const bool counterFile : {false, true}) {
        JobState job;
        job.counterFilePresent = counterFile;
        for (int sortKey = 1; sortKey < 256; ++sortKey) {
            const std::optional<char> label = textFileLabel(job, sortKey);
            if (!label)
                continue;
            QVERIFY(quint8(*label) < 0x80);
            QVERIFY(*label != '0' && *label != '?' && *label != 'A');
            if (counterFile)
                QVERIFY(*label < '1' || *label > '5');
        }
    }
}

void tst_WriteTextFile::singleCharacterPacket_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("incandescent");
    QTest::addColumn<QByteArray>("expected");
    // 0x02 + "A" + "!" + "A" + 0x03 = 0xA8.
    QTest::newRow("level 1") << 1 << false << QByteArray("\x01Z01\x02" "A!A\x03" "00A8\x04");
    QTest::newRow("incandescent") << 1 << true << QByteArray("\x01Z01\x02" "A!A\x03" "00A8\x04");
    QTest::newRow("level 3") << 3 << false << QByteArray("]!Z01]\"A!A]#00A8]$");
}

void tst_WriteTextFile::singleCharacterPacket()
{
    QFETCH(int, level);
    QFETCH(bool, incandescent);
    QFETCH(QByteArray, expected);

    TestJob test(level);
    test.job.incandescent = incandescent;
    QVERIFY(WriteTextFile(test.job, message("one.msw")));
    QCOMPARE(test.fileBytes(QStringLiteral("one.qvt")), expected);
    QVERIFY(!test.job.writeFailed);
    QVERIFY(test.host.warnings.isEmpty());
}

void tst_WriteTextFile::bracketInTextIsEscapedAndCounted()
{
    TestJob test(3, "]");
    // 0x02 + "A" + "!" + 0x5D + 0x03 = 0xC4.
    QCOMPARE(textFilePacket(test.job, '!'), QByteArray("]!Z01]\"A!_5D]#00C4]$"));
}

void tst_WriteTextFile::pagerModemAddress_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("wireless");
    QTest::addColumn<bool>("modem");
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("pager modem level 3") << 3 << true << true << QByteArray("z01,z02");
    QTest::newRow("pager modem level 0") << 0 << true << true << QByteArray("z01,z02");
    QTest::newRow("pager modem level 1") << 1 << true << true << QByteArray("Z01,Z02");
    QTest::newRow("pager without modem") << 3 << true << false << QByteArray("Z01,Z02");
    QTest::newRow("modem, not a pager") << 3 << false << true << QByteArray("Z01,Z02");
}

void tst_WriteTextFile::pagerModemAddress()
{
    QFETCH(int, level);
    QFETCH(bool, wireless);
    QFETCH(bool, modem);
    QFETCH(QByteArray, address);

    TestJob test(level);
    test.job.form = PacketForm::BracketEscape;
    test.job.wirelessDevice = wireless;
    test.job.modemDevice = modem;
    test.job.addressField = "Z01,Z02";
    QCOMPARE(textFilePacket(test.job, '!'), textPacket(PacketForm::BracketEscape, address, "A!A"));
    QCOMPARE(test.job.addressField, QByteArray("Z01,Z02"));
}

void tst_WriteTextFile::lineEndsSendNothing_data()
{
    QTest::addColumn<QByteArray>("buffer"); // the text buffer as the reader left it
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("CR LF") << QByteArray("AB\r\nCD\0", 7) << QByteArray("ABCD");
    QTest::newRow("paragraph mark and CR LF") << QByteArray("AB\xB6\r\nCD\0", 8) << QByteArray("ABCD");
    QTest::newRow("two line ends") << QByteArray("A\r\n\r\nB\0", 7) << QByteArray("AB");
    // A skip that would jump the terminator stops at it: what lies after is not the message.
    QTest::newRow("paragraph mark at the end") << QByteArray("A\xB6\0QRS", 6) << QByteArray("A");
    QTest::newRow("paragraph mark before the end") << QByteArray("A\xB6\r\0QRS", 7) << QByteArray("A");
    QTest::newRow("CR at the end") << QByteArray("A\r\0QR", 5) << QByteArray("A");
    QTest::newRow("no terminator: the buffer ends the text") << QByteArray("AB\r") << QByteArray("AB");
}

void tst_WriteTextFile::lineEndsSendNothing()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QByteArray, sent);

    TestJob test(3);
    test.job.textBuffer = buffer;
    test.job.codeBuffer = QList<int>(buffer.size(), 0);
    QCOMPARE(textFilePacket(test.job, '!'), textPacket(PacketForm::BracketEscape, "Z01", "A!" + sent));
}

void tst_WriteTextFile::stopStillWritesACompletePacket()
{
    TestJob test(1, "ABCDE");
    // Stop is pressed during the third position's pump: two characters are out by then.
    test.host.stopAfterPumps = 3;
    QVERIFY(WriteTextFile(test.job, message("long.msw")));
    const QByteArray packet = test.fileBytes(QStringLiteral("long.qvt"));
    QCOMPARE(packet, textPacket(PacketForm::Raw, "Z01", "A!AB"));
    QCOMPARE(test.job.textEntries.left(7), "!AL" + QByteArray::number(packet.size(), 16).toUpper().rightJustified(4, '0'));
}

void tst_WriteTextFile::fileNames_data()
{
    QTest::addColumn<QByteArray>("messageFile");
    QTest::addColumn<QString>("textFile"); // empty for a refused name
    QTest::newRow("plain") << QByteArray("hello.msw") << QStringLiteral("hello.qvt");
    QTest::newRow("last extension only") << QByteArray("a.b.msw") << QStringLiteral("a.b.qvt");
    QTest::newRow("no extension") << QByteArray("transmit") << QStringLiteral("transmit.qvt");
    QTest::newRow("hand-over file") << QByteArray("transmit.$$$") << QStringLiteral("transmit.qvt");
    QTest::newRow("backslash folder") << QByteArray("c:\\msgs\\x.msw") << QStringLiteral("x.qvt");
    QTest::newRow("slash folder") << QByteArray("msgs/y.msw") << QStringLiteral("y.qvt");
    QTest::newRow("climbing folders stay out") << QByteArray("..\\../evil.msw") << QStringLiteral("evil.qvt");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9.msw") << QString::fromUtf8("café.qvt");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("dot") << QByteArray(".") << QString();
    QTest::newRow("dot dot") << QByteArray("..") << QString();
    QTest::newRow("extension only") << QByteArray(".msw") << QString();
    QTest::newRow("dot with extension") << QByteArray("..msw") << QString();
    QTest::newRow("dot dot with extension") << QByteArray("...msw") << QString();
    QTest::newRow("folder only") << QByteArray("msgs\\") << QString();
    QTest::newRow("dot dot after a folder") << QByteArray("msgs/..") << QString();
}

void tst_WriteTextFile::fileNames()
{
    QFETCH(QByteArray, messageFile);
    QFETCH(QString, textFile);
    const std::optional<QString> name = textFileName(messageFile);
    QCOMPARE(name.value_or(QString()), textFile);
}

void tst_WriteTextFile::sameNameTwiceGetsNumbered()
{
    TestJob test(3, "one");
    MsgInfo first = message("news.msw", 1);
    first.folder = "c:\\a\\";
    MsgInfo second = message("news.msw", 2);
    second.folder = "c:\\b\\";
    QVERIFY(WriteTextFile(test.job, first));
    test.setText("two");
    QVERIFY(WriteTextFile(test.job, second));
    test.setText("three");
    QVERIFY(WriteTextFile(test.job, message("News.txt", 3)));

    QCOMPARE(sentText(test.fileBytes(QStringLiteral("news.qvt"))), QByteArray("one"));
    QCOMPARE(sentText(test.fileBytes(QStringLiteral("news_2.qvt"))), QByteArray("two"));
    QCOMPARE(sentText(test.fileBytes(QStringLiteral("News_3.qvt"))), QByteArray("three"));
    QCOMPARE(test.job.textLabels, QByteArray("!\"#"));
    QCOMPARE(test.job.textEntries.count("AL"), 3);
}

void tst_WriteTextFile::refusedNameIsReported()
{
    TestJob test(3);
    QVERIFY(!WriteTextFile(test.job, message("..")));
    QVERIFY(test.job.writeFailed);
    QCOMPARE(test.host.warnings.size(), 1);
    QVERIFY(test.host.warnings.first().contains(QLatin1String("..")));
    QVERIFY(QDir(test.job.folderPath).isEmpty());
    QVERIFY(test.job.textEntries.isEmpty());
}

void tst_WriteTextFile::labelPastTheLastIsReported()
{
    TestJob test(3);
    QVERIFY(!WriteTextFile(test.job, message("late.msw", 93)));
    QVERIFY(test.job.writeFailed);
    QCOMPARE(test.host.warnings.size(), 1);
    QVERIFY(test.host.warnings.first().contains(QLatin1String("late.msw")));
    QVERIFY(test.job.textLabels.isEmpty());
}

void tst_WriteTextFile::failedWriteIsReported()
{
    TestJob test(3);
    test.job.folderPath += QStringLiteral("missing/");
    test.fillIns = {{"v", "x", 0}};
    QVERIFY(!WriteTextFile(test.job, message("gone.msw")));
    QVERIFY(test.job.writeFailed);
    QCOMPARE(test.host.warnings.size(), 1);
    QVERIFY(test.host.warnings.first().contains(QLatin1String("gone.qvt")));
    QVERIFY(test.job.textEntries.isEmpty());
    QVERIFY(test.job.runDayEntries.isEmpty());
    QCOMPARE(test.fillIns.first().scope, -1);
}

void tst_WriteTextFile::memoryConfigEntry_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("startTime");
    QTest::addColumn<int>("stopTime");
    QTest::addColumn<QByteArray>("runTimes");
    QTest::addColumn<bool>("runSequence");

    QTest::newRow("always") << 3 << 0 << 145 << 5 << QByteArray("FF00") << false;
    QTest::newRow("dated") << 3 << 12 << 144 << 5 << QByteArray("FEFE") << false;
    QTest::newRow("all day") << 3 << 3 << 144 << 5 << QByteArray("FD00") << false;
    QTest::newRow("never") << 3 << 10 << 145 << 5 << QByteArray("FE00") << false;
    QTest::newRow("immediate level 3") << 3 << 11 << 0 << 14 << QByteArray("E00F") << true;
    QTest::newRow("immediate level 0") << 0 << 11 << 0 << 143 << QByteArray("E090") << true;
    QTest::newRow("immediate level 1") << 1 << 11 << 0 << 14 << QByteArray("FF00") << false;
    QTest::newRow("immediate all day") << 3 << 11 << 144 << 14 << QByteArray("FD00") << false;
    QTest::newRow("time slots") << 3 << 2 << 54 << 143 << QByteArray("368F") << false;
    QTest::newRow("time slots level 1") << 1 << 8 << 0 << 10 << QByteArray("000A") << false;
}

void tst_WriteTextFile::memoryConfigEntry()
{
    QFETCH(int, level);
    QFETCH(int, startDay);
    QFETCH(int, startTime);
    QFETCH(int, stopTime);
    QFETCH(QByteArray, runTimes);
    QFETCH(bool, runSequence);

    TestJob test(level, "Hello");
    MsgInfo info = message("m.msw", 2);
    info.startDay = startDay;
    info.startTime = startTime;
    info.stopTime = stopTime;
    QVERIFY(WriteTextFile(test.job, info));
    const qint64 length = QFile(test.job.folderPath + QStringLiteral("m.qvt")).size();
    QVERIFY(length > 0);
    const QByteArray digits = QByteArray::number(length, 16).toUpper().rightJustified(4, '0');
    QCOMPARE(test.job.textEntries, "\"AL" + digits + runTimes);
    QCOMPARE(test.job.textLabels, QByteArray("\""));
    QCOMPARE(test.job.runSequenceNeeded, runSequence);
}

void tst_WriteTextFile::unlockedMessages()
{
    TestJob test(3);
    test.job.lockMessages = false;
    QVERIFY(WriteTextFile(test.job, message("u.msw")));
    QCOMPARE(test.job.textEntries.left(3), QByteArray("!AU"));
}

void tst_WriteTextFile::runDays_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("stopDay");
    QTest::addColumn<QByteArray>("runDays");

    QTest::newRow("always") << 3 << 0 << 4 << QByteArray("A1");
    QTest::newRow("Sunday to Sunday") << 3 << 1 << 0 << QByteArray("11");
    QTest::newRow("Monday to Wednesday") << 1 << 2 << 3 << QByteArray("24");
    QTest::newRow("Saturday to Saturday") << 3 << 7 << 6 << QByteArray("77");
    QTest::newRow("weekdays") << 3 << 8 << 5 << QByteArray("88");
    QTest::newRow("weekends") << 1 << 9 << 0 << QByteArray("99");
    QTest::newRow("everyday") << 3 << 10 << 2 << QByteArray("03");
    QTest::newRow("immediate") << 3 << 11 << 6 << QByteArray("07");
    QTest::newRow("dated level 3") << 3 << 12 << 0 << QByteArray("B1");
    QTest::newRow("dated level 4") << 4 << 12 << 0 << QByteArray("B1");
    QTest::newRow("dated level 2") << 2 << 12 << 0 << QByteArray("A1");
    QTest::newRow("dated level 1") << 1 << 12 << 0 << QByteArray("A1");
}

void tst_WriteTextFile::runDays()
{
    QFETCH(int, level);
    QFETCH(int, startDay);
    QFETCH(int, stopDay);
    QFETCH(QByteArray, runDays);

    TestJob test(level);
    MsgInfo info = message("d.msw", 15);
    info.startDay = startDay;
    info.stopDay = stopDay;
    QVERIFY(WriteTextFile(test.job, info));
    QCOMPARE(test.job.runDayEntries, "/" + runDays);
}

void tst_WriteTextFile::runTimeCommands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<QByteArray>("runDates");
    QTest::addColumn<QByteArray>("expected");

    // STX + "E" + ":" = 0x81, then the label and the dates, then ETX.
    const auto digits = [](const QByteArray &dates) {
        quint16 sum = 0x81 + '!' + 0x03;
        for (const char c : dates)
            sum += quint8(c);
        return protocol::checksumDigits(sum);
    };
    const QByteArray dates = "010120241200311220242359";
    QTest::newRow("level 3") << 3 << 12 << dates << "]\"E:!" + dates + "]#" + digits(dates);
    QTest::newRow("level 4 raw") << 4 << 12 << dates << "\x02" "E:!" + dates + "\x03" + digits(dates);
    QTest::newRow("level 2") << 2 << 12 << dates << QByteArray();
    QTest::newRow("level 1") << 1 << 12 << dates << QByteArray();
    QTest::newRow("not dated") << 3 << 0 << dates << QByteArray();
    // The dates come from the site database: a "]" in them keeps the packet readable.
    const QByteArray odd = "0101]024";
    QTest::newRow("escaped") << 3 << 12 << odd << "]\"E:!0101_5D024]#" + digits(odd);
}

void tst_WriteTextFile::runTimeCommands()
{
    QFETCH(int, level);
    QFETCH(int, startDay);
    QFETCH(QByteArray, runDates);
    QFETCH(QByteArray, expected);

    TestJob test(level);
    if (level == 4)
        test.job.form = PacketForm::Raw;
    MsgInfo info = message("t.msw");
    info.startDay = startDay;
    info.runDates = runDates;
    QVERIFY(WriteTextFile(test.job, info));
    QCOMPARE(test.job.runTimeCommands, expected);
}

void tst_WriteTextFile::messageOnlyFillInsAreAskedAgain()
{
    TestJob test(3);
    test.fillIns = {{"a", "1", 0}, {"b", "2", 1}, {"c", "3", 2}, {"d", "", -1}, {"e", "5", 0}};
    QVERIFY(WriteTextFile(test.job, message("f.msw")));
    QList<int> scopes;
    for (const FillInEntry &entry : std::as_const(test.fillIns))
        scopes.append(entry.scope);
    QCOMPARE(scopes, (QList<int>{-1, 1, 2, -1, -1}));
}

QTEST_GUILESS_MAIN(tst_WriteTextFile)
#include "tst_WriteTextFile.moc"
