#include "tallyhub/log/ResubmitFile.h"
#include "tallyhub/log/TimeText.h"

#include "platform/ProfileFile.h"
#include "platform/SettingsStore.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tallyhub;
using namespace Qt::StringLiterals;
using platform::ProfileFile;

namespace {

const QDateTime Now(QDate(2020, 3, 10), QTime(12, 0));

// A job with a different value in every recorded setting.
JobEntry failedJob(int jobNumber)
{
    JobEntry entry;
    entry.jobNumber = jobNumber;
    entry.fileName = u"Hello.qvt"_s;
    entry.siteName = "Main St";
    entry.deviceName = "Pager Net";
    entry.address = "1234";
    entry.modemInitString = u"ATZ"_s;
    entry.pagerHeader = QByteArray("\x02" "1234\\\r");
    entry.pagerTrailer = QByteArray("\x03\x04");
    entry.carrierPhoneNumber = u"555-0100"_s;
    entry.dialPrefix = u"9,"_s;
    entry.portCode = 3;
    entry.baudRate = 2400;
    entry.dataBits = 8;
    entry.parity = 'N';
    entry.modem = 1;
    entry.wireless = 2;
    entry.tcpip = 4;
    entry.usb = 5;
    entry.errorCheck = 6;
    entry.dataCompress = 7;
    entry.packetSize = 120;
    entry.packetDelay = 9;
    entry.packetNulls = 10;
    entry.useTxDelay = 11;
    entry.useRtsCts = 12;
    entry.flowControl = 13;
    entry.ipPort = 3002;
    entry.ipAddress = "10.0.0.7";
    entry.fileSize = 99;
    entry.bytesSent = 98;
    entry.jobNumberText = QString::number(jobNumber);
    entry.fileSizeText = u"99"_s;
    entry.startHour = "8";
    entry.stopHour = "17";
    entry.hourOffset = "-2";
    return entry;
}

// What the record reads back as: the settings, not the file and its progress.
JobEntry settingsOf(JobEntry entry)
{
    entry.fileName.clear();
    entry.fileSize = 0;
    entry.bytesSent = 0;
    entry.jobNumberText.clear();
    entry.fileSizeText.clear();
    return entry;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_ResubmitFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordRoundTrip();
    void recordIsWrittenInKeyOrder();
    void aNegativeJobNumberIsNotRecorded();
    void recordWithoutHourOffsetReadsZero();
    void slotReuse_data();
    void slotReuse();
    void purgeRenumbersTheSlots();
    void purgeByAge_data();
    void purgeByAge();
    void negativeResubmitDaysKeepsEverything();
    void purgeDropsEmptyLines();
    void failedJobIsRecordedAfterThePurge();
    void slotWithoutAJobNumberTouchesNoFolder();
    void forgettingAJobRenumbersTheRest();
    void deleteJobFolder();
    void deleteJobFolderRefusesWhatIsNoJobNumber_data();
    void deleteJobFolderRefusesWhatIsNoJobNumber();

private:
    QString install() const { return m_folders->install(); }
    QString jobFolder(int job) const { return install() + u'/' + QString::number(job); }
    void makeJobFolder(int job);
    void setResubmitDays(const QString &days);
    // Writes the record of `job` stamped `age` seconds before now.
    void recordAged(int job, qint64 age);

    std::unique_ptr<fixtures::TestFolders> m_folders;
    std::unique_ptr<platform::QSettingsStore> m_settings;
    std::unique_ptr<fixtures::ManualClock> m_clock;
    std::unique_ptr<ResubmitFile> m_file;
};

void tst_ResubmitFile::init()
{
    m_folders = std::make_unique<fixtures::TestFolders>();
    m_settings = std::make_unique<platform::QSettingsStore>();
    m_clock = std::make_unique<fixtures::ManualClock>(Now);
    m_file = std::make_unique<ResubmitFile>(*m_clock, *m_settings, install());
}

void tst_ResubmitFile::cleanup()
{
    m_file.reset();
    m_clock.reset();
    m_settings.reset();
    m_folders.reset();
}

void tst_ResubmitFile::makeJobFolder(int job)
{
    QVERIFY(QDir().mkpath(jobFolder(job)));
    writeFile(jobFolder(job) + u"/Hello.qvt"_s, "\x01Z00\x02");
}

void tst_ResubmitFile::setResubmitDays(const QString &days)
{
    m_settings->setValue(u"Tarselink Communications Manager"_s, u"Settings"_s, u"ResubmitDays"_s, days);
}

void tst_ResubmitFile::recordAged(int job, qint64 age)
{
    m_clock->setNow(Now.addSecs(-age));
    QVERIFY(m_file->writeRecord(failedJob(job)));
    m_clock->setNow(Now);
}

void tst_ResubmitFile::recordRoundTrip()
{
    const JobEntry entry = failedJob(12);
    QVERIFY(m_file->writeRecord(entry));
    QCOMPARE(m_file->jobNumbers(), QList<int>{12});
    const ResubmitRecord::Record record = m_file->record(12);
    QCOMPARE(record.settings, settingsOf(entry));
    QCOMPARE(record.timeStamp, QByteArray("Tue Mar 10 12:00:00 2020"));
}

void tst_ResubmitFile::aNegativeJobNumberIsNotRecorded()
{
    QVERIFY(!m_file->writeRecord(failedJob(-1)));
    QCOMPARE(m_file->errorNumber(), 5);
    QVERIFY(!QFile::exists(m_file->path()));
}

void tst_ResubmitFile::recordIsWrittenInKeyOrder()
{
    QVERIFY(m_file->writeRecord(failedJob(12)));
    QCOMPARE(contents(m_file->path()), QByteArray("[Resubmittals]\r\n"
                                                  "Resub1=12\r\n"
                                                  "[12]\r\n"
                                                  "Site Name=Main St\r\n"
                                                  "Driver Name=Pager Net\r\n"
                                                  "Phone Number=1234\r\n"
                                                  "Port=3\r\n"
                                                  "Baud Rate=2400\r\n"
                                                  "Data Bits=8\r\n"
                                                  "Parity=78\r\n"
                                                  "Network=1\r\n"
                                                  "Wireless=2\r\n"
                                                  "Packet Size=120\r\n"
                                                  "Packet Delay=9\r\n"
                                                  "Packet Nulls=10\r\n"
                                                  "Use Tx Delay=11\r\n"
                                                  "Use Rts Cts=12\r\n"
                                                  "FlowControl=13\r\n"
                                                  "Error Check=6\r\n"
                                                  "Data Compress=7\r\n"
                                                  "Start Time=8\r\n"
                                                  "Stop Time=17\r\n"
                                                  "Modem Init=ATZ\r\n"
                                                  "Pager Header=\\0021234\\\\\\013\r\n"
                                                  "Pager Trailer=\\003\\004\r\n"
                                                  "Carrier Phone Number=555-0100\r\n"
                                                  "Dial Prefix=9,\r\n"
                                                  "USB=5\r\n"
                                                  "TCPIP=4\r\n"
                                                  "IPPort=3002\r\n"
                                                  "IPAddress=10.0.0.7\r\n"
                                                  "Time Stamp=Tue Mar 10 12:00:00 2020\r\n"
                                                  "Hour Offset=-2\r\n"));
    QCOMPARE(ProfileFile(m_file->path()).keys(u"12"_s), ResubmitRecord::keys());
}

void tst_ResubmitFile::recordWithoutHourOffsetReadsZero()
{
    QVERIFY(m_file->writeRecord(failedJob(12)));
    QVERIFY(ProfileFile(m_file->path()).removeKey(u"12"_s, u"Hour Offset"_s));
    QCOMPARE(m_file->record(12).settings.hourOffset, QByteArray("0"));
}

void tst_ResubmitFile::slotReuse_data()
{
    QTest::addColumn<QByteArray>("slotLines");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("no file") << QByteArray() << QList<int>{12};
    QTest::newRow("second slot holds the job") << QByteArray("Resub1=5\r\nResub2=12\r\n") << QList<int>{5, 12};
    QTest::newRow("first slot holds the job") << QByteArray("Resub1=12\r\nResub2=5\r\n") << QList<int>{12, 5};
    QTest::newRow("next free slot") << QByteArray("Resub1=5\r\nResub2=7\r\n") << QList<int>{5, 7, 12};
    QTest::newRow("an empty value is a free slot") << QByteArray("Resub1=5\r\nResub2=\r\nResub3=7\r\n")
                                                   << QList<int>{5, 12, 7};
}

void tst_ResubmitFile::slotReuse()
{
    QFETCH(QByteArray, slotLines);
    QFETCH(QList<int>, after);
    if (!slotLines.isEmpty())
        writeFile(m_file->path(), "[Resubmittals]\r\n" + slotLines);
    QVERIFY(m_file->writeRecord(failedJob(12)));
    QCOMPARE(m_file->jobNumbers(), after);
    QCOMPARE(ProfileFile(m_file->path()).keys(u"12"_s), ResubmitRecord::keys());
}

void tst_ResubmitFile::purgeRenumbersTheSlots()
{
    for (const int job : {5, 12, 7})
        makeJobFolder(job);
    recordAged(5, 8 * 86400);
    recordAged(12, 3600);
    recordAged(7, 8 * 86400);
    QVERIFY(m_file->PurgeResubmitFile());

    QCOMPARE(m_file->jobNumbers(), QList<int>{12});
    const ProfileFile file(m_file->path());
    QCOMPARE(file.text(u"Resubmittals"_s, u"Resub1"_s), u"12"_s);
    QVERIFY(!file.contains(u"Resubmittals"_s, u"Resub2"_s));
    QVERIFY(!file.contains(u"Resubmittals"_s, u"Resub3"_s));
    QCOMPARE(file.sections(), (QStringList{u"Resubmittals"_s, u"12"_s}));
    QVERIFY(!QDir(jobFolder(5)).exists());
    QVERIFY(!QDir(jobFolder(7)).exists());
    QVERIFY(QFile::exists(jobFolder(12) + u"/Hello.qvt"_s));
}

void tst_ResubmitFile::purgeByAge_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QByteArray>("stamp");
    QTest::addColumn<bool>("kept");
    const auto ago = [](qint64 seconds) { return TimeText::stamp(Now.addSecs(-seconds)); };
    QTest::newRow("default 7: 6.5 days") << QString() << ago(6 * 86400 + 43200) << true;
    QTest::newRow("default 7: 7.5 days") << QString() << ago(7 * 86400 + 43200) << false;
    QTest::newRow("7: exactly 7 days") << u"7"_s << ago(7 * 86400) << true;
    QTest::newRow("7: a second more") << u"7"_s << ago(7 * 86400 + 1) << false;
    QTest::newRow("7: in the future") << u"7"_s << ago(-3600) << false;
    QTest::newRow("0: a second ago") << u"0"_s << ago(1) << false;
    QTest::newRow("0: now") << u"0"_s << ago(0) << true;
    QTest::newRow("stamp that does not parse") << u"7"_s << QByteArray("yesterday") << false;
    QTest::newRow("no stamp") << u"7"_s << QByteArray() << false;
}

void tst_ResubmitFile::purgeByAge()
{
    QFETCH(QString, days);
    QFETCH(QByteArray, stamp);
    QFETCH(bool, kept);
    if (!days.isNull())
        setResubmitDays(days);
    makeJobFolder(12);
    QVERIFY(m_file->writeRecord(failedJob(12)));
    ProfileFile file(m_file->path());
    QVERIFY(stamp.isEmpty() ? file.removeKey(u"12"_s, u"Time Stamp"_s)
                            : file.setValue(u"12"_s, u"Time Stamp"_s, stamp));

    QVERIFY(m_file->PurgeResubmitFile());
    QCOMPARE(m_file->jobNumbers(), kept ? QList<int>{12} : QList<int>{});
    QCOMPARE(file.sections().contains(u"12"_s), kept);
    QCOMPARE(QDir(jobFolder(12)).exists(), kept);
}

void tst_ResubmitFile::negativeResubmitDaysKeepsEverything()
{
    setResubmitDays(u"-1"_s);
    makeJobFolder(12);
    recordAged(12, 100 * 86400);
    const QByteArray before = contents(m_file->path());
    QVERIFY(m_file->PurgeResubmitFile());
    QCOMPARE(contents(m_file->path()), before);
    QVERIFY(QDir(jobFolder(12)).exists());
}

void tst_ResubmitFile::purgeDropsEmptyLines()
{
    writeFile(m_file->path(), "[Resubmittals]\r\nResub1=5\r\nResub2=12\r\n\r\n[5]\r\nTime Stamp=Mon Jan  1 00:00:00 2001\r\n"
                              "\r\n\r\n[12]\r\nTime Stamp=" + TimeText::stamp(Now) + "\r\n\r\n; note\r\n[Other]\r\nKey=1");
    QVERIFY(m_file->PurgeResubmitFile());
    QCOMPARE(contents(m_file->path()), "[Resubmittals]\r\nResub1=12\r\n[12]\r\nTime Stamp=" + TimeText::stamp(Now)
                                           + "\r\n; note\r\n[Other]\r\nKey=1\r\n");
}

void tst_ResubmitFile::failedJobIsRecordedAfterThePurge()
{
    makeJobFolder(5);
    recordAged(5, 30 * 86400);
    QVERIFY(m_file->recordFailedJob(failedJob(12)));
    QCOMPARE(m_file->jobNumbers(), QList<int>{12});
    QVERIFY(!QDir(jobFolder(5)).exists());
    QCOMPARE(m_file->record(12).timeStamp, TimeText::stamp(Now));
}

void tst_ResubmitFile::slotWithoutAJobNumberTouchesNoFolder()
{
    // A folder beside the install folder, named the way a bad slot points at it.
    const QString victim = QFileInfo(install()).absolutePath() + u"/victim"_s;
    QVERIFY(QDir().mkpath(victim));
    writeFile(victim + u"/keep.txt"_s, "keep");
    makeJobFolder(12);
    writeFile(m_file->path(), "[Resubmittals]\r\nResub1=../victim\r\nResub2=012\r\nResub3=12\r\n"
                              "[../victim]\r\nTime Stamp=Mon Jan  1 00:00:00 2001\r\n"
                              "[012]\r\nTime Stamp=Mon Jan  1 00:00:00 2001\r\n"
                              "[12]\r\nTime Stamp=" + TimeText::stamp(Now) + "\r\n");
    QVERIFY(m_file->PurgeResubmitFile());

    QVERIFY(QFile::exists(victim + u"/keep.txt"_s));
    QVERIFY(QFile::exists(jobFolder(12) + u"/Hello.qvt"_s));
    const ProfileFile file(m_file->path());
    QCOMPARE(file.numberedList(u"Resubmittals"_s, u"Resub"_s), QStringList{u"12"_s});
    QVERIFY(!file.contains(u"Resubmittals"_s, u"Resub3"_s));
}

void tst_ResubmitFile::forgettingAJobRenumbersTheRest()
{
    for (const int job : {5, 12, 7})
        QVERIFY(m_file->writeRecord(failedJob(job)));
    QVERIFY(m_file->forgetJob(5, {7}));
    QCOMPARE(m_file->jobNumbers(), QList<int>{7});
    const ProfileFile file(m_file->path());
    QVERIFY(!file.sections().contains(u"5"_s));
    QVERIFY2(file.sections().contains(u"12"_s), "only the forgotten job's section goes");
    QVERIFY(!file.contains(u"Resubmittals"_s, u"Resub2"_s));

    QVERIFY(m_file->forgetJob(7, {}));
    QCOMPARE(m_file->jobNumbers(), QList<int>{});
}

void tst_ResubmitFile::deleteJobFolder()
{
    makeJobFolder(12);
    writeFile(jobFolder(12) + u"/config.tbl"_s, "t");
    writeFile(jobFolder(12) + u"/.hidden"_s, "h");
    makeJobFolder(13);
    QVERIFY(m_file->DeleteJobFolder("12"));
    QVERIFY(!QDir(jobFolder(12)).exists());
    QVERIFY(QDir(jobFolder(13)).exists());
    QVERIFY2(m_file->DeleteJobFolder("14"), "a folder that is not there is gone");
}

void tst_ResubmitFile::deleteJobFolderRefusesWhatIsNoJobNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("parent") << QByteArray("..");
    QTest::newRow("path") << QByteArray("12/..");
    QTest::newRow("leading zero") << QByteArray("012");
    QTest::newRow("negative") << QByteArray("-12");
    QTest::newRow("blank") << QByteArray(" 12");
    QTest::newRow("empty") << QByteArray();
}

void tst_ResubmitFile::deleteJobFolderRefusesWhatIsNoJobNumber()
{
    QFETCH(QByteArray, text);
    makeJobFolder(12);
    QVERIFY(!m_file->DeleteJobFolder(text));
    QVERIFY(QFile::exists(jobFolder(12) + u"/Hello.qvt"_s));
    QVERIFY(QDir(install()).exists());
}

QTEST_GUILESS_MAIN(tst_ResubmitFile)
#include "tst_ResubmitFile.moc"
