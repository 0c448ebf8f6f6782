#include "tallyhub/queue/JobsDocument.h"

#include "tallyhub/queue/JobListView.h"
#include "tallyhub/queue/SendEngine.h"
#include "tallyhub/queue/SimulatorRoute.h"
#include "tallyhub/queue/TallyhubState.h"

#include "suite/profile/VenuebookProfile.h"

#include "tests/fixtures/TestFolders.h"
#include "tests/tallyhub/RecordingJobList.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace tallyhub;
using namespace Qt::StringLiterals;

namespace {

using FakeView = RecordingJobList;

class FakeEngine : public SendEngine {
public:
    int posts = 0;
    int retriesCancelled = 0;
    std::optional<int> active;

    void postSendJob() override { ++posts; }
    std::optional<int> activeJobNumber() const override { return active; }
    void cancelRetry() override { ++retriesCancelled; }
};

class FakeSimulator : public SimulatorRoute {
public:
    QStringList folders;
    void handOver(const QString &jobFolder) override { folders.append(jobFolder); }
};

const QByteArray VenuebookIni = "[D]\r\nBaud Rate=2400\r\nPort=COM2\r\n"
                                "[tarselsimulator]\r\nBaud Rate=1200\r\n";

const QStringList SixFileFolder = {u"config.tbl"_s,   u"run.seq"_s,     u"00000001.qvg"_s,
                                u"Hello.qvt"_s,    u"zzzzzzzz.qv"_s, u"receipt.bp"_s};

QByteArray lineFor(int job, const QByteArray &device = "D")
{
    return QByteArray::number(job) + " \"Site " + QByteArray::number(job) + "\" \"" + device + "\" \"555\" 1 0 0 0 0";
}

QStringList fileNames(const QList<JobEntry> &entries)
{
    QStringList names;
    for (const JobEntry &entry : entries)
        names.append(entry.fileName);
    return names;
}

} // namespace

class tst_JobsDocument : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void queuesFolderInSendOrder_data();
    void queuesFolderInSendOrder();
    void queuedEntriesCarryDeviceAndSizes();
    void engineIsNotPostedWhileSending();
    void folderWithoutJobFilesStillGetsLine();
    void lineThatCannotBeQueued_data();
    void lineThatCannotBeQueued();
    void simulatorDeviceIsHandedOver();
    void simulatorDeviceWithoutFolderIsNotHandedOver();

    void viewNeedsOneSelectedLine_data();
    void viewNeedsOneSelectedLine();
    void removalQuestion_data();
    void removalQuestion();
    void removalDeclinedKeepsRunning();

    void removingWaitingJobRemovesFolder();
    void removingActiveJobOnlyTerminates();
    void removingWithoutSelection();
    void removingStopsPendingRetry_data();
    void removingStopsPendingRetry();

    void dropJob_data();
    void dropJob();

    void acknowledgementSetting_data();
    void acknowledgementSetting();

private:
    QString folderOf(int job) const { return QDir(m_folders->install()).filePath(QString::number(job)); }
    void makeJob(int job, const QStringList &files, qsizetype size = 10);
    void queueJobs(const QList<int> &jobs, const QStringList &files = {QStringLiteral("a.qvt")});

    std::unique_ptr<fixtures::TestFolders> m_folders;
    FakeView m_view;
    FakeEngine m_engine;
    FakeSimulator m_simulator;
    TallyhubState m_state;
    std::unique_ptr<JobsDocument> m_document;
};

void tst_JobsDocument::init()
{
    m_folders = std::make_unique<fixtures::TestFolders>();
    m_view = FakeView();
    m_engine = FakeEngine();
    m_simulator = FakeSimulator();
    m_state = TallyhubState();
    m_document = std::make_unique<JobsDocument>(
        m_view, m_engine, m_state,
        [] { return suite::profile::VenuebookReading(platform::ProfileFile::Snapshot::parse(VenuebookIni)); },
        m_folders->install(), m_simulator);
}

void tst_JobsDocument::cleanup()
{
    m_document.reset();
    m_folders.reset();
}

void tst_JobsDocument::makeJob(int job, const QStringList &files, qsizetype size)
{
    QVERIFY(QDir().mkpath(folderOf(job)));
    for (const QString &name : files) {
        QFile file(QDir(folderOf(job)).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
}

// Each job's folder with the files, then its job line.
void tst_JobsDocument::queueJobs(const QList<int> &jobs, const QStringList &files)
{
    for (int job : jobs) {
        makeJob(job, files);
        m_document->QueueJobFromCommandLine(lineFor(job));
    }
}

void tst_JobsDocument::queuesFolderInSendOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("queued");
    QTest::newRow("config, run sequence, then the .qv* files by name; receipt.bp is no entry")
        << SixFileFolder << QStringList{u"config.tbl"_s, u"run.seq"_s, u"00000001.qvg"_s, u"Hello.qvt"_s, u"zzzzzzzz.qv"_s};
    QTest::newRow("patterns ignore case, other files stay")
        << QStringList{u"b.QVT"_s, u"a.qvg"_s, u"B.qvg"_s, u"notes.txt"_s, u"CONFIG.TBL"_s, u"Run.Seq"_s}
        << QStringList{u"CONFIG.TBL"_s, u"Run.Seq"_s, u"B.qvg"_s, u"a.qvg"_s, u"b.QVT"_s};
}

void tst_JobsDocument::queuesFolderInSendOrder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, queued);
    makeJob(12, files);
    m_document->QueueJobFromCommandLine("12 \"A\" \"D\" \"555\" 1 1 0 0 0");
    QCOMPARE(fileNames(m_document->queue().entries()), queued);
    QCOMPARE(m_view.lines, QList<QByteArray>{"12\tA\t555"});
    QCOMPARE(m_engine.posts, 1);
}

void tst_JobsDocument::queuedEntriesCarryDeviceAndSizes()
{
    makeJob(12, {u"Hello.qvt"_s}, 1000);
    makeJob(13, {u"config.tbl"_s}, 77);
    m_document->QueueJobFromCommandLine(lineFor(12));
    m_document->QueueJobFromCommandLine(lineFor(13, "tarselsimulator"));

    const JobQueue &queue = m_document->queue();
    QCOMPARE(queue.size(), 2);
    QCOMPARE(queue.at(0).jobNumber, 12);
    QCOMPARE(queue.at(0).baudRate, 2400);
    QCOMPARE(queue.at(0).portCode, 2);
    QCOMPARE(queue.at(0).fileSize, 1000);
    QCOMPARE(queue.at(0).fileSizeText, u"1000"_s);
    // Only the exact name goes to the simulator: this one is an ordinary device.
    QCOMPARE(queue.at(1).jobNumber, 13);
    QCOMPARE(queue.at(1).baudRate, 1200);
    QCOMPARE(queue.at(1).fileSize, 77);
    QVERIFY(m_simulator.folders.isEmpty());
    QCOMPARE(m_view.lines, (QList<QByteArray>{"12\tSite 12\t555", "13\tSite 13\t555"}));
}

void tst_JobsDocument::engineIsNotPostedWhileSending()
{
    makeJob(12, {u"Hello.qvt"_s});
    m_state.sendingState = true;
    m_document->QueueJobFromCommandLine(lineFor(12));
    QCOMPARE(m_document->queue().size(), 1);
    QCOMPARE(m_engine.posts, 0);
}

void tst_JobsDocument::folderWithoutJobFilesStillGetsLine()
{
    makeJob(12, {u"receipt.bp"_s});
    m_document->QueueJobFromCommandLine(lineFor(12));
    QVERIFY(m_document->queue().isEmpty());
    QCOMPARE(m_view.lines.size(), 1);
}

void tst_JobsDocument::lineThatCannotBeQueued_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("job folder missing") << lineFor(12);
    QTest::newRow("job number not a number") << QByteArray("twelve \"A\" \"D\" \"555\" 1 1 0 0 0");
    QTest::newRow("job number leads to another folder") << QByteArray("../0 \"A\" \"D\" \"555\" 1 1 0 0 0");
    QTest::newRow("empty line") << QByteArray();
}

// Nothing is picked up from another folder: neither the install folder's own files nor job 0.
void tst_JobsDocument::lineThatCannotBeQueued()
{
    QFETCH(QByteArray, line);
    makeJob(0, SixFileFolder);
    QFile stray(QDir(m_folders->install()).filePath(u"config.tbl"_s));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Tallyhub: "_s));
    m_document->QueueJobFromCommandLine(line);
    QVERIFY(m_document->queue().isEmpty());
    QVERIFY(m_view.lines.isEmpty());
    QVERIFY(m_simulator.folders.isEmpty());
    QCOMPARE(QDir(folderOf(0)).entryList(QDir::Files).size(), SixFileFolder.size());
}

void tst_JobsDocument::simulatorDeviceIsHandedOver()
{
    makeJob(14, {u"Hello.qvt"_s});
    m_document->QueueJobFromCommandLine(lineFor(14, "TarselSimulator"));
    QCOMPARE(m_simulator.folders, QStringList{folderOf(14)});
    QVERIFY(m_document->queue().isEmpty());
    QVERIFY(m_view.lines.isEmpty());
    QCOMPARE(m_engine.posts, 1);
}

void tst_JobsDocument::simulatorDeviceWithoutFolderIsNotHandedOver()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Tallyhub: "_s));
    m_document->QueueJobFromCommandLine(lineFor(14, "TarselSimulator"));
    QVERIFY(m_simulator.folders.isEmpty());
}

void tst_JobsDocument::viewNeedsOneSelectedLine_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("views");
    QTest::newRow("none") << QList<int>{} << QStringList{u"No job selected for viewing."_s} << QList<int>{};
    QTest::newRow("two") << QList<int>{0, 1} << QStringList{u"Only one job can be selected for viewing."_s}
                         << QList<int>{};
    QTest::newRow("one") << QList<int>{1} << QStringList{} << QList<int>{13};
}

void tst_JobsDocument::viewNeedsOneSelectedLine()
{
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, views);
    queueJobs({12, 13});
    m_view.selected = selected;
    m_document->viewJob();
    QCOMPARE(m_view.messages, messages);
    QCOMPARE(m_view.jobViews, views);
}

void tst_JobsDocument::removalQuestion_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("none") << QList<int>{} << QStringList{u"No job selected for removal."_s} << QStringList{};
    QTest::newRow("the first line among them")
        << QList<int>{0, 1} << QStringList{}
        << QStringList{u"Are you sure you want to remove the selected jobs from the job list, including the "
                       "current Active Job?"_s};
    QTest::newRow("later lines") << QList<int>{1} << QStringList{}
                                 << QStringList{u"Are you sure you want to remove the selected jobs from the job list?"_s};
}

void tst_JobsDocument::removalQuestion()
{
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, questions);
    queueJobs({12, 13});
    m_view.selected = selected;
    m_document->removeJob();
    QCOMPARE(m_view.messages, messages);
    QCOMPARE(m_view.confirmations, questions);
    QCOMPARE(m_document->queue().size(), 2);
}

void tst_JobsDocument::removalDeclinedKeepsRunning()
{
    m_state.exitWhenIdleState = true;
    m_document->removalDeclined();
    QVERIFY(!m_state.exitWhenIdleState);
}

void tst_JobsDocument::removingWaitingJobRemovesFolder()
{
    queueJobs({12, 13}, SixFileFolder + QStringList{u"notes.txt"_s});
    queueJobs({14});
    m_view.selected = {1, 2};
    m_document->removeConfirmed();

    QCOMPARE(fileNames(m_document->queue().entriesOf(12)).size(), 5);
    QCOMPARE(m_document->queue().size(), 5);
    // Every file goes, run.seq and the rest too, so the folder goes with them.
    QVERIFY(!QFileInfo::exists(folderOf(13)));
    QVERIFY(!QFileInfo::exists(folderOf(14)));
    QVERIFY(QFileInfo::exists(folderOf(12)));
    QCOMPARE(m_view.lines, QList<QByteArray>{"12\tSite 12\t555"});
    QVERIFY(!m_view.terminate);
    QVERIFY(m_state.keepRunningState);
}

void tst_JobsDocument::removingActiveJobOnlyTerminates()
{
    makeJob(12, SixFileFolder);
    m_document->QueueJobFromCommandLine(lineFor(12));
    m_engine.active = 12;
    m_view.selected = {0};
    m_document->removeConfirmed();

    QVERIFY(m_view.terminate);
    QCOMPARE(m_view.status(), u"Terminating . . ."_s);
    QCOMPARE(m_view.lines.size(), 1);
    QCOMPARE(m_document->queue().size(), 5);
    QCOMPARE(QDir(folderOf(12)).entryList(QDir::Files).size(), SixFileFolder.size());
    QVERIFY(m_state.keepRunningState);
}

void tst_JobsDocument::removingWithoutSelection()
{
    makeJob(12, {u"a.qvt"_s});
    m_document->QueueJobFromCommandLine(lineFor(12));
    m_document->removeConfirmed();
    QCOMPARE(m_view.messages, QStringList{u"No job selected for removal."_s});
    QCOMPARE(m_document->queue().size(), 1);
    QVERIFY(!m_state.keepRunningState);
}

void tst_JobsDocument::removingStopsPendingRetry_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("posts");
    QTest::newRow("the last waiting job: the retry timer goes") << QList<int>{0, 1} << 0;
    QTest::newRow("a job left: a new run sets the retry again") << QList<int>{1} << 1;
}

void tst_JobsDocument::removingStopsPendingRetry()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, posts);
    m_state.sendingState = true;
    queueJobs({12, 13});
    m_state.sendingState = false;
    m_state.retryPendingState = true;

    m_view.selected = selected;
    m_document->removeConfirmed();
    QCOMPARE(m_engine.retriesCancelled, 1);
    QVERIFY(!m_state.retryPendingState);
    QCOMPARE(m_engine.posts, posts);
}

void tst_JobsDocument::dropJob_data()
{
    QTest::addColumn<bool>("terminated");
    QTest::newRow("terminated: files and folder go") << true;
    QTest::newRow("failed: the folder stays for resubmission") << false;
}

void tst_JobsDocument::dropJob()
{
    QFETCH(bool, terminated);
    queueJobs({12, 13}, {u"config.tbl"_s, u"run.seq"_s, u"a.qvt"_s});
    m_view.lines.removeFirst(); // as the engine does before it drops the job
    m_view.terminate = terminated;

    m_document->DropJob(12);
    QVERIFY(!m_document->queue().contains(12));
    QCOMPARE(m_document->queue().size(), 3); // job 13 untouched
    QCOMPARE(QFileInfo::exists(folderOf(12)), !terminated);
    if (!terminated)
        QCOMPARE(QDir(folderOf(12)).entryList(QDir::Files).size(), 3);
    QVERIFY(QFileInfo::exists(folderOf(13)));
}

void tst_JobsDocument::acknowledgementSetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("on");
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("no key") << QByteArray("[Settings]\r\nTimeout=15\r\n") << true;
    QTest::newRow("1") << QByteArray("[Settings]\r\nACKNACK=1\r\n") << true;
    QTest::newRow("2") << QByteArray("[Settings]\r\nACKNACK=2\r\n") << false;
    QTest::newRow("yes") << QByteArray("[Settings]\r\nacknack=yes\r\n") << false;
}

// The view reads it from Venuebook.ini in the Windows folder, as the document's devices.
void tst_JobsDocument::acknowledgementSetting()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, on);
    if (!file.isEmpty()) {
        QFile ini(QDir(m_folders->windows()).filePath(u"Venuebook.ini"_s));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(file);
    }
    QCOMPARE(suite::profile::VenuebookProfile::inWindowsFolder().read().acknowledgements(), on);
}

QTEST_GUILESS_MAIN(tst_JobsDocument)
#include "tst_JobsDocument.moc"
