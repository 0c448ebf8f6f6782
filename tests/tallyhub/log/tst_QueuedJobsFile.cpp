#include "tallyhub/log/QueuedJobsFile.h"
#include "tallyhub/log/ResubmitFile.h"

#include "platform/ProfileFile.h"
#include "platform/SettingsStore.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tallyhub;
using namespace Qt::StringLiterals;

// The jobs in the queue as a restart finds them after the program was cut off.
class tst_QueuedJobsFile : public QObject {
    Q_OBJECT
private slots:
    void aJobCutOffIsRecordedForResubmission_data();
    void aJobCutOffIsRecordedForResubmission();
};

void tst_QueuedJobsFile::aJobCutOffIsRecordedForResubmission_data()
{
    QTest::addColumn<bool>("filesLeft");
    QTest::addColumn<bool>("alreadyListed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("files left: recorded with its settings") << true << false << QStringList{u"12"_s};
    QTest::newRow("already recorded: recorded once") << true << true << QStringList{u"12"_s};
    QTest::newRow("its folder gone: nothing to record") << false << false << QStringList{};
}

void tst_QueuedJobsFile::aJobCutOffIsRecordedForResubmission()
{
    QFETCH(bool, filesLeft);
    QFETCH(bool, alreadyListed);
    QFETCH(QStringList, listed);

    fixtures::TestFolders folders;
    fixtures::ManualClock clock{QDateTime(QDate(2020, 3, 10), QTime(12, 0))};
    platform::QSettingsStore settings;
    QVERIFY(QDir().mkpath(folders.install()));
    ResubmitFile resubmit(clock, settings, folders.install());
    QueuedJobsFile queued(folders.install());

    JobEntry job;
    job.jobNumber = 12;
    job.siteName = "Main St";
    job.deviceName = "Direct";
    job.address = "555-1234";
    job.portCode = 2;
    job.baudRate = 9600;
    job.errorCheck = 1;
    QVERIFY(queued.noteQueued(job, clock.now()));
    QCOMPARE(queued.jobNumbers(), QList<int>{12});
    if (filesLeft) {
        const QString folder = QDir(folders.install()).filePath(u"12"_s);
        QVERIFY(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(u"Hello.qvt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x01Z00\x02" "AAHello\x04");
    }
    if (alreadyListed)
        QVERIFY(resubmit.recordFailedJob(job));

    clock.advance(60000);
    const QList<int> recorded = queued.recordInterruptedJobs(resubmit);
    QCOMPARE(recorded, filesLeft && !alreadyListed ? QList<int>{12} : QList<int>{});
    QCOMPARE(platform::ProfileFile(resubmit.path()).read().numberedList(u"Resubmittals"_s, u"Resub"_s), listed);
    if (!listed.isEmpty()) {
        const ResubmitRecord::Record record = resubmit.record(12);
        QCOMPARE(record.settings.siteName, QByteArray("Main St"));
        QCOMPARE(record.settings.deviceName, QByteArray("Direct"));
        QCOMPARE(record.settings.address, QByteArray("555-1234"));
        QCOMPARE(record.settings.baudRate, 9600);
        QCOMPARE(record.settings.errorCheck, 1);
        QVERIFY(QFile::exists(QDir(folders.install()).filePath(u"12/Hello.qvt"_s)));
    }
    // Every note is dealt with once.
    QVERIFY(queued.jobNumbers().isEmpty());
}

QTEST_GUILESS_MAIN(tst_QueuedJobsFile)
#include "tst_QueuedJobsFile.moc"
