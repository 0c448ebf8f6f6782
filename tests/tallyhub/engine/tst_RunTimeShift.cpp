#include "tallyhub/engine/RunTimeShift.h"

#include "tests/tallyhub/engine/PacketCommands.h"

#include "tests/fixtures/ScriptedPrompter.h"

#include "protocol/SignPacket.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using protocol::PacketForm;
using tallyhub::RunTimeShift;
using tallyhub_engine_tests::commandsOf;
using tallyhub_engine_tests::PacketCommand;

namespace {

const QDateTime LateEvening(QDate(2026, 5, 1), QTime(23, 57));

// The keyboard file's entry, then one text file with the run times given.
QByteArray entriesWith(const QByteArray &runTimes)
{
    return "AAU000AFF00" "BAL0123" + runTimes;
}

// A config.tbl: its memory configuration, then the run days.
QByteArray configWith(const QByteArray &entries, PacketForm form = PacketForm::Raw)
{
    return protocol::SignPacket(form)
        .address("Z01")
        .command('E')
        .data("$" + entries)
        .command('E')
        .data("2A1B1")
        .endPacketWithChecksum()
        .bytes();
}

// The memory configuration's entries as the rewritten table holds them, its checksum checked.
QByteArray entriesOf(const QByteArray &config)
{
    const QList<PacketCommand> commands = commandsOf(config);
    if (commands.size() != 2 || commands[0].checksum != protocol::PacketChecksum(commands[0].command)
        || commands[1] != PacketCommand{"E2A1B1", protocol::PacketChecksum("E2A1B1")})
        return "(checksum or run days wrong)";
    return commands[0].command.mid(2);
}

// The run times of the second entry.
QByteArray runTimesOf(const QByteArray &config)
{
    return entriesOf(config).mid(11 + 7, 4);
}

// The process may write files no larger than `limit` while it lives: a full disk for anyone,
// root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class tst_RunTimeShift : public QObject {
    Q_OBJECT

private slots:
    void startNowTakesTheCurrentSlot_data();
    void startNowTakesTheCurrentSlot();
    void offsetsAroundMidnight_data();
    void offsetsAroundMidnight();
    void runTimeCodesAreRewritten_data();
    void runTimeCodesAreRewritten();
    void everyTextFileIsShiftedAndTheRestKept_data();
    void everyTextFileIsShiftedAndTheRestKept();
    void tablesThatCannotBeShiftedStayAsTheyAre_data();
    void tablesThatCannotBeShiftedStayAsTheyAre();

    void tableIsRewrittenWhenTheJobHasARunSequence();
    void withoutARunSequenceNothingChanges();
    void aTableThatCannotBeWrittenStaysAndTheUserIsTold();

private:
    QTemporaryDir m_folder;
    QString write(const char *name, const QByteArray &bytes);
    QByteArray read(const char *name) const;
};

void tst_RunTimeShift::startNowTakesTheCurrentSlot_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("start");

    QTest::newRow("23:57, the day's last slot") << QTime(23, 57) << 0 << QByteArray("8F");
    QTest::newRow("23:55, minute digit not past 5") << QTime(23, 55) << 0 << QByteArray("8E");
    QTest::newRow("12:00") << QTime(12, 0) << 0 << QByteArray("47");
    QTest::newRow("00:05, back into the day before") << QTime(0, 5) << 0 << QByteArray("8F");
    QTest::newRow("00:07, the day's first slot") << QTime(0, 7) << 0 << QByteArray("00");
    QTest::newRow("23:57 an hour on") << QTime(23, 57) << 1 << QByteArray("05");
    QTest::newRow("00:07 an hour back") << QTime(0, 7) << -1 << QByteArray("8A");
    QTest::newRow("a day and more on") << QTime(10, 20) << 26 << QByteArray("49");
}

void tst_RunTimeShift::startNowTakesTheCurrentSlot()
{
    QFETCH(QTime, time);
    QFETCH(int, offset);
    QFETCH(QByteArray, start);

    const QByteArray shifted = RunTimeShift::shifted(configWith(entriesWith("E0FF")),
                                                     QDateTime(QDate(2026, 5, 1), time), offset);
    QCOMPARE(runTimesOf(shifted), start + "FF");
}

void tst_RunTimeShift::offsetsAroundMidnight_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("slot");

    // The slot by the clock at the shifted time: at hh:57 the hour's last, at hh:03 the one
    // before the hour.
    for (int offset = -12; offset <= 12; ++offset) {
        const int lateHour = (23 + offset + 24) % 24;
        QTest::addRow("23:57 %+d", offset) << QTime(23, 57) << offset << lateHour * 6 + 5;
        const int earlyHour = (offset + 24) % 24;
        QTest::addRow("00:03 %+d", offset) << QTime(0, 3) << offset << (earlyHour * 6 + 143) % 144;
    }
}

void tst_RunTimeShift::offsetsAroundMidnight()
{
    QFETCH(QTime, time);
    QFETCH(int, offset);
    QFETCH(int, slot);

    const QDateTime now(QDate(2026, 5, 1), time);
    QCOMPARE(RunTimeShift::startSlot(now, offset), slot);
    // A run of 3 slots stops 4 on, round the day.
    const QByteArray expected = QByteArray::number(slot, 16).toUpper().rightJustified(2, '0')
        + QByteArray::number((slot + 4) % 144, 16).toUpper().rightJustified(2, '0');
    QCOMPARE(runTimesOf(RunTimeShift::shifted(configWith(entriesWith("E003")), now, offset)), expected);
}

void tst_RunTimeShift::runTimeCodesAreRewritten_data()
{
    QTest::addColumn<QByteArray>("runTimes");
    QTest::addColumn<QByteArray>("shifted");

    // At 23:57 with no offset a start "now" is slot 0x8F; the stop is that many slots and one on.
    QTest::newRow("start now, stop wraps past midnight") << QByteArray("E005") << QByteArray("8F05");
    QTest::newRow("start now in lower case") << QByteArray("e005") << QByteArray("8F05");
    QTest::newRow("start now, the longest run") << QByteArray("E08F") << QByteArray("8F8F");
    QTest::newRow("start now, stop always") << QByteArray("E0FF") << QByteArray("8FFF");
    QTest::newRow("start now, stop never") << QByteArray("E0FE") << QByteArray("8FFE");
    QTest::newRow("start now, stop all day") << QByteArray("E0FD") << QByteArray("8FFD");
    QTest::newRow("dated") << QByteArray("FEFE") << QByteArray("FEFE");
    QTest::newRow("never") << QByteArray("FE00") << QByteArray("FE00");
    QTest::newRow("never in lower case") << QByteArray("fe00") << QByteArray("fe00");
    QTest::newRow("always") << QByteArray("FF00") << QByteArray("FF00");
    QTest::newRow("all day") << QByteArray("FD00") << QByteArray("FF00");
    QTest::newRow("timed") << QByteArray("3C48") << QByteArray("FF48");
    QTest::newRow("stop in lower case") << QByteArray("3C4a") << QByteArray("FF4A");
    QTest::newRow("stop past the day") << QByteArray("0095") << QByteArray("FF05");
}

void tst_RunTimeShift::runTimeCodesAreRewritten()
{
    QFETCH(QByteArray, runTimes);
    QFETCH(QByteArray, shifted);

    const QByteArray config = configWith(entriesWith(runTimes));
    const QByteArray result = RunTimeShift::shifted(config, LateEvening, 0);
    QCOMPARE(runTimesOf(result), shifted);
    QCOMPARE(result.size(), config.size());
}

void tst_RunTimeShift::everyTextFileIsShiftedAndTheRestKept_data()
{
    QTest::addColumn<PacketForm>("form");
    QTest::addRow("raw") << PacketForm::Raw;
    QTest::addRow("bracket") << PacketForm::BracketEscape;
}

void tst_RunTimeShift::everyTextFileIsShiftedAndTheRestKept()
{
    QFETCH(PacketForm, form);

    // A picture whose size reads like a start "now", a string file, and a text file labelled
    // "]" (written "_5D" in the bracket form) and one labelled with ETX's own value in text.
    const QByteArray entries = "AAU000AFF00" "1DL0E014000" "BBLE0000000" "]AU0010E001" "#AL0020E002";
    const QByteArray config = configWith(entries, form);
    const QByteArray result = RunTimeShift::shifted(config, LateEvening, 0);
    QCOMPARE(entriesOf(result), QByteArray("AAU000AFF00" "1DL0E014000" "BBLE0000000" "]AU00108F01" "#AL00208F02"));
    QCOMPARE(result.size(), config.size());
    QCOMPARE(protocol::formOf(result), form);
}

void tst_RunTimeShift::tablesThatCannotBeShiftedStayAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("config");

    const QByteArray raw = configWith(entriesWith("E005"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("hex form") << configWith(entriesWith("E005"), PacketForm::HexEscape);
    QTest::newRow("no start-of-text mark") << QByteArray("\x01Z01E$AAU000AFF00BAL0123E005\x03" "0000\x04");
    QTest::newRow("bracket form without its mark") << QByteArray("]!Z01E$BAL0123E005");
    QTest::newRow("first command not the memory configuration")
        << protocol::SignPacket().address("Z01").command('E').data("T05").command('E').data("$" + entriesWith("E005"))
               .endPacketWithChecksum().bytes();
    for (const qsizetype cut : {qsizetype(6), qsizetype(10), qsizetype(25), qsizetype(30), raw.indexOf('\x03') + 3})
        QTest::addRow("cut short after %lld bytes", qlonglong(cut)) << raw.first(cut);
    QByteArray badChecksum = raw;
    badChecksum[raw.indexOf('\x03') + 2] = 'G';
    QTest::newRow("checksum not hexadecimal") << badChecksum;
    QTest::newRow("bracket escape of no control byte") << QByteArray("]!Z01]\"E$BAL0123E005]x0000]$");
}

void tst_RunTimeShift::tablesThatCannotBeShiftedStayAsTheyAre()
{
    QFETCH(QByteArray, config);

    QCOMPARE(RunTimeShift::shifted(config, LateEvening, 0), config);
}

QString tst_RunTimeShift::write(const char *name, const QByteArray &bytes)
{
    const QString path = QDir(m_folder.path()).filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray tst_RunTimeShift::read(const char *name) const
{
    QFile file(QDir(m_folder.path()).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void tst_RunTimeShift::tableIsRewrittenWhenTheJobHasARunSequence()
{
    const QByteArray config = configWith(entriesWith("E005"));
    write("config.tbl", config);
    write("run.seq", "\x01Z01\x02" "E.DLB\x03" "0149\x04");
    write("config.old", "left over");
    fixtures::ScriptedPrompter prompter;

    RunTimeShift::rewrite(m_folder.path(), LateEvening, 0, prompter);

    QCOMPARE(read("config.tbl"), RunTimeShift::shifted(config, LateEvening, 0));
    QCOMPARE(runTimesOf(read("config.tbl")), QByteArray("8F05"));
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), (QStringList{QStringLiteral("config.tbl"), QStringLiteral("run.seq")}));
    QVERIFY(prompter.messages.isEmpty());
}

void tst_RunTimeShift::withoutARunSequenceNothingChanges()
{
    const QByteArray config = configWith(entriesWith("E005"));
    write("config.tbl", config);
    QFile::remove(QDir(m_folder.path()).filePath(QStringLiteral("run.seq")));
    fixtures::ScriptedPrompter prompter;

    RunTimeShift::rewrite(m_folder.path(), LateEvening, 0, prompter);

    QCOMPARE(read("config.tbl"), config);
    QVERIFY(prompter.messages.isEmpty());
}

void tst_RunTimeShift::aTableThatCannotBeWrittenStaysAndTheUserIsTold()
{
    const QByteArray config = configWith(entriesWith("E005"));
    write("config.tbl", config);
    write("run.seq", "\x01Z01\x02" "E.DLB\x03" "0149\x04");
    fixtures::ScriptedPrompter prompter;
    {
        const FileSizeLimit full(rlim_t(config.size() / 2));
        RunTimeShift::rewrite(m_folder.path(), LateEvening, 0, prompter);
    }

    QCOMPARE(read("config.tbl"), config);
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].text, QStringLiteral("Could Not Open CONFIG.OLD for Writing"));
    QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Critical);
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), (QStringList{QStringLiteral("config.tbl"), QStringLiteral("run.seq")}));
}

QTEST_GUILESS_MAIN(tst_RunTimeShift)
#include "tst_RunTimeShift.moc"
