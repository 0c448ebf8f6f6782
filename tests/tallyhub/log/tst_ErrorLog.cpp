#include "tallyhub/log/ErrorLog.h"
#include "tallyhub/log/ErrorLogLine.h"
#include "tallyhub/log/ResubmitFile.h"
#include "tallyhub/queue/JobQueue.h"
#include "tallyhub/queue/SendEngine.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/ProfileFile.h"
#include "platform/SettingsStore.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/tallyhub/RecordingJobList.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tallyhub;
using namespace Qt::StringLiterals;
using platform::ProfileFile;

namespace {

class CountingEngine final : public SendEngine {
public:
    int posts = 0;
    void postSendJob() override { ++posts; }
    std::optional<int> activeJobNumber() const override { return std::nullopt; }
};

// A job's section as the engine records it, with the pager header in its escaped form.
QByteArray section(const QByteArray &job, const QByteArray &site, const QByteArray &phone,
                   const QByteArray &extra = {})
{
    return "[" + job + "]\r\nSite Name=" + site + "\r\nDriver Name=Serial\r\nPhone Number=" + phone
           + "\r\nPort=2\r\nBaud Rate=2400\r\nData Bits=8\r\nParity=78\r\nNetwork=1\r\nWireless=0\r\n"
             "Packet Size=120\r\nPacket Delay=9\r\nPacket Nulls=4\r\nUse Tx Delay=0\r\nUse Rts Cts=0\r\n"
             "FlowControl=1\r\nError Check=1\r\nData Compress=1\r\nStart Time=0\r\nStop Time=0\r\n"
             "Modem Init=ATZ\r\nPager Header=\\002AB\r\nPager Trailer=\\003\r\nCarrier Phone Number=5550199\r\n"
             "Dial Prefix=9,\r\nUSB=0\r\nTCPIP=0\r\nIPPort=3001\r\nIPAddress=127.0.0.1\r\n"
             "Time Stamp=Tue Mar 10 12:00:00 2020\n\r\n"
           + extra;
}

QByteArray slotLines(const QList<QByteArray> &values)
{
    QByteArray text = "[Resubmittals]\r\n";
    for (qsizetype i = 0; i < values.size(); ++i)
        text += "Resub" + QByteArray::number(i + 1) + "=" + values[i] + "\r\n";
    return text;
}

struct Bench {
    fixtures::TestFolders folders;
    fixtures::ManualClock clock{QDateTime(QDate(2020, 3, 10), QTime(12, 0))};
    platform::QSettingsStore settings;
    fixtures::ScriptedPrompter prompter;
    TallyhubState state;
    JobQueue queue;
    RecordingJobList jobList;
    CountingEngine engine;
    ResubmitFile file{clock, settings, folders.install()};
    ErrorLog log{file, prompter};

    Bench() { QDir().mkpath(folders.install()); }

    ErrorLog::Queueing queueing() { return {queue, jobList, engine, state}; }

    void writeIni(const QByteArray &bytes)
    {
        QFile ini(file.path());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(bytes);
    }

    // Jobs with folders of the given files, listed in this order.
    void failedJobs(const QList<int> &jobs, const QStringList &files = {u"a.qvt"_s})
    {
        QList<QByteArray> values;
        QByteArray sections;
        for (const int job : jobs) {
            const QByteArray number = QByteArray::number(job);
            values.append(number);
            sections += section(number, "Site " + number, "555" + number);
            makeFolder(QString::number(job), files);
        }
        writeIni(slotLines(values) + sections);
        log.load();
    }

    void makeFolder(const QString &name, const QStringList &files)
    {
        const QString folder = QDir(folders.install()).filePath(name);
        QVERIFY(QDir().mkpath(folder));
        for (const QString &fileName : files) {
            QFile made(QDir(folder).filePath(fileName));
            QVERIFY(made.open(QIODevice::WriteOnly));
            made.write(QByteArray(fileName.size(), 'x'));
        }
    }

    ProfileFile::Snapshot ini() const { return ProfileFile(file.path()).read(); }
    QStringList slotValues() const { return ini().numberedList(u"Resubmittals"_s, u"Resub"_s); }
    QString folder(int job) const { return QDir(folders.install()).filePath(QString::number(job)); }

    QStringList queuedFiles() const
    {
        QStringList names;
        for (const JobEntry &entry : queue.entries())
            names.append(QString::number(entry.jobNumber) + u'/' + entry.fileName);
        return names;
    }

    QStringList shownMessages() const
    {
        QStringList texts;
        for (const auto &shown : prompter.messages)
            texts.append(shown.text);
        return texts;
    }
};

} // namespace

class tst_ErrorLog : public QObject {
    Q_OBJECT

private slots:
    void aLineCutsEachValueTo19Characters_data();
    void aLineCutsEachValueTo19Characters();
    void theJobNumberOfALine_data();
    void theJobNumberOfALine();
    void openingListsEverySlotUpToTheFirstMissingOne();
    void resubmitQueuesTheFolderFiles_data();
    void resubmitQueuesTheFolderFiles();
    void resubmitCarriesTheRecordedSettings();
    void resubmittingTwoOfThreeKeepsTheThird();
    void aMissingFolderIsReportedAndKeptInTheFile();
    void aValueThatIsNoJobNumberSelectsNoFolder_data();
    void aValueThatIsNoJobNumberSelectsNoFolder();
    void resubmitWithoutSelectionShowsTheMessageOnly();
    void theEngineIsNotPostedWhileItSends();
    void deletingTheOnlyJobEmptiesTheFileAndRemovesItsFolder();
    void deletingKeepsTheOtherJobsInListOrder();
    void deletingAValueThatIsNoJobNumberRemovesNoFolder();
};

void tst_ErrorLog::aLineCutsEachValueTo19Characters_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("the stamp loses its year")
        << section("12", "Main St", "5550101") << QByteArray("Job #12\tMain St\tSerial\tTue Mar 10 12:00:00");
    QTest::newRow("long names")
        << QByteArray("[7]\r\nSite Name=ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nDriver Name=0123456789012345678901\r\n")
        << QByteArray("Job #7\tABCDEFGHIJKLMNOPQRS\t0123456789012345678\t");
    QTest::newRow("no section") << QByteArray() << QByteArray("Job #7\t\t\t");
}

void tst_ErrorLog::aLineCutsEachValueTo19Characters()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, line);
    const QByteArray job = line.mid(5, line.indexOf('\t') - 5);
    QCOMPARE(ErrorLogLine::of(ProfileFile::Snapshot::parse(ini), job), line);
}

void tst_ErrorLog::theJobNumberOfALine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("jobNumber");
    QTest::newRow("full line") << QByteArray("Job #12\tMain\tSerial\tTue") << QByteArray("12");
    QTest::newRow("no tab") << QByteArray("Job #345") << QByteArray("345");
    QTest::newRow("empty number") << QByteArray("Job #\ta") << QByteArray();
    QTest::newRow("no hash") << QByteArray("12\tMain") << QByteArray();
    QTest::newRow("a path") << QByteArray("Job #../x\t\t\t") << QByteArray("../x");
}

void tst_ErrorLog::theJobNumberOfALine()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, jobNumber);
    QCOMPARE(ErrorLogLine::jobNumberText(line), jobNumber);
}

void tst_ErrorLog::openingListsEverySlotUpToTheFirstMissingOne()
{
    Bench bench;
    bench.writeIni("[Resubmittals]\r\nResub1=5\r\nResub2=../x\r\nResub4=9\r\n" + section("5", "North", "5550105"));
    bench.log.load();
    QCOMPARE(bench.log.lines(),
             QList<QByteArray>({"Job #5\tNorth\tSerial\tTue Mar 10 12:00:00", "Job #../x\t\t\t"}));
}

void tst_ErrorLog::resubmitQueuesTheFolderFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("queued");
    // Sorted by name, as the folder is listed.
    QTest::newRow("with run.seq")
        << QStringList{u"run.seq"_s, u"config.tbl"_s, u"b.qvt"_s, u"a.QVM"_s, u"notes.txt"_s}
        << QStringList{u"12/config.tbl"_s, u"12/a.QVM"_s, u"12/b.qvt"_s};
    QTest::newRow("without run.seq") << QStringList{u"config.tbl"_s, u"x.qvt"_s}
                                     << QStringList{u"12/config.tbl"_s, u"12/x.qvt"_s};
    QTest::newRow("config.tbl already sent") << QStringList{u"run.seq"_s, u"b.qvt"_s, u"a.qvt"_s}
                                             << QStringList{u"12/a.qvt"_s, u"12/b.qvt"_s};
    QTest::newRow("nothing left to send") << QStringList{u"run.seq"_s} << QStringList{};
    // A deflated copy kept beside its file is made again from it, never sent as a file.
    QTest::newRow("deflated copies are no job files")
        << QStringList{u"a.qvt"_s, u"a.qvtco"_s, u"00000001.qvg"_s, u"00000001.qvgco"_s, u"zzzzzzzz.qv"_s,
                       u"zzzzzzzz.qvco"_s, u"b.qvtcoco"_s}
        << QStringList{u"12/00000001.qvg"_s, u"12/a.qvt"_s, u"12/zzzzzzzz.qv"_s};
}

void tst_ErrorLog::resubmitQueuesTheFolderFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, queued);
    Bench bench;
    bench.failedJobs({12}, files);
    bench.log.resubmit({0}, bench.queueing());

    QCOMPARE(bench.queuedFiles(), queued);
    QCOMPARE(bench.jobList.lines, QList<QByteArray>({"12\tSite 12\t55512"}));
    QCOMPARE(bench.engine.posts, 1);
    QVERIFY(bench.state.sendingState);
    QVERIFY(bench.log.lines().isEmpty());
    QVERIFY(bench.slotValues().isEmpty());
    QVERIFY(!bench.ini().sections().contains(u"12"_s));
    QVERIFY(bench.prompter.messages.isEmpty());
}

void tst_ErrorLog::resubmitCarriesTheRecordedSettings()
{
    Bench bench;
    bench.writeIni(slotLines({"12"})
                   + section("12", "Main St", "5550101").replace("Start Time=0", "Start Time=8").replace("Stop Time=0", "Stop Time=17 h"));
    bench.makeFolder(u"12"_s, {u"a.qvt"_s});
    bench.log.load();
    bench.log.resubmit({0}, bench.queueing());

    QCOMPARE(bench.queue.size(), 1);
    const JobEntry &entry = bench.queue.at(0);
    QCOMPARE(entry.jobNumber, 12);
    QCOMPARE(entry.fileName, u"a.qvt"_s);
    QCOMPARE(entry.siteName, QByteArray("Main St"));
    QCOMPARE(entry.deviceName, QByteArray("Serial"));
    QCOMPARE(entry.address, QByteArray("5550101"));
    QCOMPARE(entry.startHour, QByteArray("8"));
    QCOMPARE(entry.stopHour, QByteArray("17"));
    QCOMPARE(entry.hourOffset, QByteArray("0"));
    QCOMPARE(entry.pagerHeader, QByteArray("\x02" "AB"));
    QCOMPARE(entry.pagerTrailer, QByteArray("\x03"));
    QCOMPARE(entry.parity, 'N');
    QCOMPARE(entry.portCode, 2);
    QCOMPARE(entry.baudRate, 2400);
    QCOMPARE(entry.dataBits, 8);
    QCOMPARE(entry.modem, 1);
    QCOMPARE(entry.packetSize, 120);
    QCOMPARE(entry.packetDelay, 9);
    QCOMPARE(entry.packetNulls, 4);
    QCOMPARE(entry.useTxDelay, 0);
    QCOMPARE(entry.useRtsCts, 0);
    QCOMPARE(entry.flowControl, 1);
    QCOMPARE(entry.errorCheck, 1);
    QCOMPARE(entry.dataCompress, 1);
    QCOMPARE(entry.modemInitString, u"ATZ"_s);
    QCOMPARE(entry.carrierPhoneNumber, u"5550199"_s);
    QCOMPARE(entry.dialPrefix, u"9,"_s);
    QCOMPARE(entry.fileSize, 5);
    QCOMPARE(entry.fileSizeText, u"5"_s);
    QCOMPARE(entry.jobNumberText, u"12"_s);
}

void tst_ErrorLog::resubmittingTwoOfThreeKeepsTheThird()
{
    Bench bench;
    bench.failedJobs({5, 6, 7});
    bench.log.resubmit({0, 1}, bench.queueing());

    QCOMPARE(bench.slotValues(), QStringList{u"7"_s});
    QCOMPARE(bench.ini().keys(u"Resubmittals"_s), QStringList{u"Resub1"_s});
    QVERIFY(!bench.ini().sections().contains(u"5"_s));
    QVERIFY(!bench.ini().sections().contains(u"6"_s));
    QVERIFY(bench.ini().sections().contains(u"7"_s));
    QCOMPARE(bench.queuedFiles(), QStringList({u"6/a.qvt"_s, u"5/a.qvt"_s}));
    QCOMPARE(bench.jobList.lines, QList<QByteArray>({"6\tSite 6\t5556", "5\tSite 5\t5555"}));
    QCOMPARE(bench.engine.posts, 1);
    QCOMPARE(bench.log.lines().size(), 1);
    QCOMPARE(ErrorLogLine::jobNumberText(bench.log.lines().first()), QByteArray("7"));
}

void tst_ErrorLog::aMissingFolderIsReportedAndKeptInTheFile()
{
    Bench bench;
    bench.failedJobs({5, 9});
    QVERIFY(QDir(bench.folder(9)).removeRecursively());
    bench.log.resubmit({0, 1}, bench.queueing());

    QCOMPARE(bench.shownMessages(), QStringList{u"The resubmit information for this job\r\nhas been deleted.\r\n\r\n"
                                                u"Please re-transmit from the Site Manager"_s});
    QCOMPARE(bench.prompter.messages.first().buttons, platform::Prompter::Buttons::Ok);
    QCOMPARE(bench.prompter.messages.first().title, u"Tarselink Communications Manager"_s);
    // The other job went all the same.
    QCOMPARE(bench.queuedFiles(), QStringList{u"5/a.qvt"_s});
    QCOMPARE(bench.slotValues(), QStringList{u"9"_s});
    QCOMPARE(bench.ini().value(u"9"_s, u"Site Name"_s), QByteArray("Site 9"));
    QCOMPARE(bench.jobList.lines, QList<QByteArray>({"5\tSite 5\t5555"}));
}

void tst_ErrorLog::aValueThatIsNoJobNumberSelectsNoFolder_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("folder");
    QTest::newRow("parent path") << QByteArray("../x") << u"../x"_s;
    QTest::newRow("letters after digits") << QByteArray("12a") << u"12a"_s;
    QTest::newRow("leading zero") << QByteArray("012") << u"012"_s;
    QTest::newRow("absolute path") << QByteArray("/tmp") << QString();
}

void tst_ErrorLog::aValueThatIsNoJobNumberSelectsNoFolder()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, folder);
    Bench bench;
    if (!folder.isEmpty())
        bench.makeFolder(folder, {u"config.tbl"_s, u"a.qvt"_s});
    bench.writeIni(slotLines({value}) + section(value, "Elsewhere", "5550000"));
    bench.log.load();
    bench.log.resubmit({0}, bench.queueing());

    QCOMPARE(bench.prompter.messages.size(), 1);
    QVERIFY2(bench.prompter.messages.first().text.contains(QString::fromLatin1(value)),
             qPrintable(bench.prompter.messages.first().text));
    QVERIFY(bench.queue.isEmpty());
    QVERIFY(bench.jobList.lines.isEmpty());
    QCOMPARE(bench.engine.posts, 0);
    QVERIFY(!bench.state.sendingState);
    QCOMPARE(bench.log.lines().size(), 1);
    QCOMPARE(bench.slotValues(), QStringList{QString::fromLatin1(value)});
}

void tst_ErrorLog::resubmitWithoutSelectionShowsTheMessageOnly()
{
    Bench bench;
    bench.failedJobs({5});
    bench.log.resubmit({}, bench.queueing());
    QCOMPARE(bench.jobList.messages, QStringList{u"No job selected for removal."_s});
    QVERIFY(bench.queue.isEmpty());
    QCOMPARE(bench.engine.posts, 0);
    QCOMPARE(bench.slotValues(), QStringList{u"5"_s});
}

void tst_ErrorLog::theEngineIsNotPostedWhileItSends()
{
    Bench bench;
    bench.failedJobs({5});
    bench.state.sendingState = true;
    bench.log.resubmit({0}, bench.queueing());
    QCOMPARE(bench.queuedFiles(), QStringList{u"5/a.qvt"_s});
    QCOMPARE(bench.engine.posts, 0);
}

void tst_ErrorLog::deletingTheOnlyJobEmptiesTheFileAndRemovesItsFolder()
{
    Bench bench;
    bench.failedJobs({12}, {u"config.tbl"_s, u"a.qvt"_s});
    bench.log.remove({0});

    QVERIFY(bench.log.lines().isEmpty());
    QVERIFY(bench.ini().keys(u"Resubmittals"_s).isEmpty());
    QVERIFY(!bench.ini().sections().contains(u"12"_s));
    QVERIFY(!QFileInfo::exists(bench.folder(12)));
    QVERIFY(bench.queue.isEmpty());
}

void tst_ErrorLog::deletingKeepsTheOtherJobsInListOrder()
{
    Bench bench;
    bench.failedJobs({5, 6, 7, 8});
    bench.log.remove({1, 3});
    QCOMPARE(bench.slotValues(), QStringList({u"5"_s, u"7"_s}));
    QVERIFY(QFileInfo::exists(bench.folder(5)));
    QVERIFY(!QFileInfo::exists(bench.folder(6)));
    QVERIFY(QFileInfo::exists(bench.folder(7)));
    QVERIFY(!QFileInfo::exists(bench.folder(8)));
}

void tst_ErrorLog::deletingAValueThatIsNoJobNumberRemovesNoFolder()
{
    Bench bench;
    // "x" beside the install folder, which "../x" would name.
    const QString outside = QDir(bench.folders.install()).filePath(u"../x"_s);
    QVERIFY(QDir().mkpath(outside));
    QFile kept(QDir(outside).filePath(u"keep.qvt"_s));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    bench.writeIni(slotLines({"../x", "5"}) + section("5", "North", "5550105"));
    bench.makeFolder(u"5"_s, {u"a.qvt"_s});
    bench.log.load();
    bench.log.remove({0});

    QVERIFY(QFileInfo::exists(QDir(outside).filePath(u"keep.qvt"_s)));
    QCOMPARE(bench.slotValues(), QStringList{u"5"_s});
    QVERIFY(QFileInfo::exists(bench.folder(5)));
}

QTEST_GUILESS_MAIN(tst_ErrorLog)
#include "tst_ErrorLog.moc"
