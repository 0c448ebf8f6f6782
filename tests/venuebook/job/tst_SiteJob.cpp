#include "venuebook/job/RunSiteJob.h"
#include "venuebook/job/SiteJob.h"

#include "tests/fixtures/RecordingStarter.h"
#include "tests/venuebook/job/HandBuiltMsw.h"
#include "tests/venuebook/job/RecordingJobHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using venuebook::job::FillInList;
using venuebook::job::SiteJob;
using venuebook::job::SiteJobRun;
using suite::profile::VenuebookProfile;
using suite::sitestore::MsgInfo;
using suite::sitestore::SiteInfo;

namespace {

using fixtures::RecordingStarter;

const char Profile[] = "[Direct]\r\nModem=0\r\nWireless=0\r\n"
                       "[Pager]\r\nModem=1\r\nWireless=1\r\n";

SiteInfo site(const QByteArray &name = "Main St", const QByteArray &device = "Direct")
{
    SiteInfo site;
    site.siteName = name;
    site.deviceName = device;
    site.phoneNumber = "555-1234";
    site.capCode = "1234567";
    site.addressList = "01";
    return site;
}

} // namespace

class tst_SiteJob : public QObject {
    Q_OBJECT

private slots:
    void init();
    void buildsTheJobLine_data();
    void buildsTheJobLine();
    void takesNumbersAndCreatesFoldersOfItsOwn();
    void refusesASiteWhoseJobWouldBreak_data();
    void refusesASiteWhoseJobWouldBreak();
    void readsLevelAndFormFromTheSite_data();
    void readsLevelAndFormFromTheSite();
    void findsTheCounterFile_data();
    void findsTheCounterFile();
    void endsTheSiteScopedAnswers();
    void startsTheCommunicationsManagerWithTheJobLine();
    void startsNothingAfterAFailedWrite();
    void aStoppedJobLeavesNoFolder();
    void aJobThatDidNotStartLeavesNoFolder();

private:
    std::unique_ptr<SiteJob> create(const SiteInfo &site);
    QString jobs() const { return m_folder.filePath(QStringLiteral("jobs")); }
    QString writeMessage(const QString &name, const QByteArray &text);

    QTemporaryDir m_folder;
    std::optional<VenuebookProfile> m_profile;
    RecordingJobHost m_host;
    FillInList m_fillIns;
};

void tst_SiteJob::init()
{
    QVERIFY(m_folder.isValid());
    QDir(m_folder.path()).removeRecursively();
    QVERIFY(QDir().mkpath(jobs()));
    const QString ini = m_folder.filePath(QStringLiteral("Venuebook.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Profile);
    file.close();
    m_profile.emplace(platform::ProfileFile(ini));
    m_host = RecordingJobHost();
    m_fillIns.clear();
}

std::unique_ptr<SiteJob> tst_SiteJob::create(const SiteInfo &site)
{
    venuebook::job::SiteJobCreation creation = SiteJob::create(site, m_host, m_fillIns, *m_profile, jobs());
    if (!creation.job)
        qWarning("refused: %s", qPrintable(creation.refusal));
    return std::move(creation.job);
}

QString tst_SiteJob::writeMessage(const QString &name, const QByteArray &text)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(handbuilt::current({handbuilt::plain(text)}, {}));
    return path;
}

void tst_SiteJob::buildsTheJobLine_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<int>("timeZone");
    QTest::addColumn<int>("useSendTimes");
    QTest::addColumn<int>("errorCheck");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("serial, default zone") << QByteArray("Direct") << 12 << 1 << 1
                                          << QByteArray("0 \"Main St\" \"Direct\" \"555-1234\" 1 0 6 18 0");
    QTest::newRow("wireless gives the CAP code") << QByteArray("Pager") << 12 << 1 << 0
                                                 << QByteArray("0 \"Main St\" \"Pager\" \"1234567\" 0 0 6 18 0");
    QTest::newRow("zone 0 is -12") << QByteArray("Direct") << 0 << 1 << 0
                                   << QByteArray("0 \"Main St\" \"Direct\" \"555-1234\" 0 0 6 18 -12");
    QTest::newRow("zone 24 is 12") << QByteArray("Direct") << 24 << 1 << 0
                                   << QByteArray("0 \"Main St\" \"Direct\" \"555-1234\" 0 0 6 18 12");
    QTest::newRow("no send times, no window") << QByteArray("Direct") << 12 << 0 << 0
                                              << QByteArray("0 \"Main St\" \"Direct\" \"555-1234\" 0 0 0 0 0");
}

void tst_SiteJob::buildsTheJobLine()
{
    QFETCH(QByteArray, device);
    QFETCH(int, timeZone);
    QFETCH(int, useSendTimes);
    QFETCH(int, errorCheck);
    QFETCH(QByteArray, line);

    SiteInfo s = site("Main St", device);
    s.timeZone = timeZone;
    s.useSendTimes = useSendTimes;
    s.sendAfter = 6;
    s.sendBefore = 18;
    s.errorCheck = errorCheck;
    const auto job = create(s);
    QVERIFY(job);
    QCOMPARE(job->jobLine(), line);
    QCOMPARE(job->commandLine(), "Tallyhub.exe " + line);
}

void tst_SiteJob::takesNumbersAndCreatesFoldersOfItsOwn()
{
    const SiteInfo s = site();
    {
        const auto first = create(s);
        QVERIFY(first);
        QCOMPARE(first->jobNumber(), 0);
        QCOMPARE(first->folderPath(), QDir(jobs()).absoluteFilePath(QStringLiteral("0")) + QLatin1Char('/'));
        QVERIFY(QDir(first->folderPath()).exists());
        QCOMPARE(m_profile->read().jobNumber(), 1);
    }
    // A folder already there belongs to some other job: its number is passed over.
    QVERIFY(QDir(jobs()).mkdir(QStringLiteral("1")));
    QVERIFY(QDir(jobs()).mkdir(QStringLiteral("2")));
    const auto next = create(s);
    QVERIFY(next);
    QCOMPARE(next->jobNumber(), 3);
    QCOMPARE(m_profile->read().jobNumber(), 4);
}

void tst_SiteJob::refusesASiteWhoseJobWouldBreak_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("refusal");
    const QString quote = QStringLiteral("holds a double quote");
    QTest::newRow("site name") << QByteArray("siteName") << QByteArray("Main \"St\"") << quote;
    QTest::newRow("phone number") << QByteArray("phoneNumber") << QByteArray("555\"1") << quote;
    QTest::newRow("CAP code of a wireless site") << QByteArray("capCode") << QByteArray("12\"3") << quote;
    QTest::newRow("address list") << QByteArray("addressList") << QByteArray("12-08")
                                  << QStringLiteral("address list is not valid");
    QTest::newRow("a label past 0x7F") << QByteArray("sortKey") << QByteArray("93")
                                       << QStringLiteral("more messages than one job can hold");
}

void tst_SiteJob::refusesASiteWhoseJobWouldBreak()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, value);
    QFETCH(QString, refusal);
    SiteInfo s = site();
    if (field == "siteName")
        s.siteName = value;
    else if (field == "phoneNumber")
        s.phoneNumber = value;
    else if (field == "capCode")
        s.capCode = value, s.deviceName = "Pager";
    else if (field == "addressList")
        s.addressList = value;
    MsgInfo message;
    message.fileName = "last.msw";
    message.sortKey = field == "sortKey" ? value.toInt() : 1;
    s.insertMessage(message);

    const venuebook::job::SiteJobCreation creation = SiteJob::create(s, m_host, m_fillIns, *m_profile, jobs());
    QVERIFY(!creation.job);
    QVERIFY2(creation.refusal.contains(refusal), qPrintable(creation.refusal));
    QVERIFY(QDir(jobs()).isEmpty());
    QCOMPARE(m_profile->read().jobNumber(), 0);
}

void tst_SiteJob::readsLevelAndFormFromTheSite_data()
{
    QTest::addColumn<int>("compatibility");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("incandescent");
    QTest::addColumn<bool>("fullColour");
    QTest::addColumn<bool>("raw");

    QTest::newRow("0") << 0 << QByteArray("Direct") << 0 << false << false << false;
    QTest::newRow("1 serial") << 1 << QByteArray("Direct") << 1 << false << false << true;
    QTest::newRow("1 wireless") << 1 << QByteArray("Pager") << 1 << false << false << false;
    QTest::newRow("Incandescent") << 2 << QByteArray("Direct") << 1 << true << false << true;
    QTest::newRow("3") << 3 << QByteArray("Direct") << 3 << false << false << false;
    QTest::newRow("4 full colour") << (4 | 0x8000) << QByteArray("Direct") << 4 << false << true << false;
}

void tst_SiteJob::readsLevelAndFormFromTheSite()
{
    QFETCH(int, compatibility);
    QFETCH(QByteArray, device);
    QFETCH(int, level);
    QFETCH(bool, incandescent);
    QFETCH(bool, fullColour);
    QFETCH(bool, raw);
    SiteInfo s = site("Main St", device);
    s.compatibility = compatibility;
    const auto job = create(s);
    QVERIFY(job);
    QCOMPARE(job->state().level, level);
    QCOMPARE(job->state().incandescent, incandescent);
    QCOMPARE(job->state().fullColour, fullColour);
    QCOMPARE(job->state().form == protocol::PacketForm::Raw, raw);
    QCOMPARE(job->state().wirelessDevice, device == "Pager");
    QCOMPARE(job->state().modemDevice, device == "Pager");
    QCOMPARE(job->state().addressField, QByteArray("Z01"));
}

void tst_SiteJob::findsTheCounterFile_data()
{
    QTest::addColumn<QString>("counterFile");
    QTest::addColumn<bool>("present");
    QTest::newRow("none") << QStringLiteral("none") << false;
    QTest::newRow("missing") << QStringLiteral("missing.ctw") << false;
    QTest::newRow("there") << QStringLiteral("there.ctw") << true;
}

void tst_SiteJob::findsTheCounterFile()
{
    QFETCH(QString, counterFile);
    QFETCH(bool, present);
    QFile there(m_folder.filePath(QStringLiteral("there.ctw")));
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.close();
    SiteInfo s = site();
    s.counterFile = counterFile == QLatin1String("none") ? QByteArray("none")
                                                         : m_folder.filePath(counterFile).toLocal8Bit();
    const auto job = create(s);
    QVERIFY(job);
    QCOMPARE(job->state().counterFilePresent, present);
}

void tst_SiteJob::endsTheSiteScopedAnswers()
{
    m_fillIns = {{"Earlier", "a", 2}};
    {
        const auto job = create(site());
        QVERIFY(job);
        QCOMPARE(job->state().fillInCursor, 1);
        m_fillIns.append({"Price", "9.99", 1});
        m_fillIns.append({"Name", "Ann", 2});
    }
    QCOMPARE(m_fillIns.at(0).scope, 2);
    QCOMPARE(m_fillIns.at(1).scope, -1);
    QCOMPARE(m_fillIns.at(2).scope, 2);
}

void tst_SiteJob::startsTheCommunicationsManagerWithTheJobLine()
{
    const auto job = create(site());
    QVERIFY(job);
    RecordingStarter starter;
    QVERIFY(job->startTallyhub(starter).started);
    QCOMPARE(starter.starts.size(), 1);
    QCOMPARE(starter.starts.first().program, QStringLiteral("Tallyhub"));
    QCOMPARE(starter.starts.first().arguments, QStringList{QString::fromLatin1(job->jobLine())});
    QCOMPARE(starter.starts.first().show, platform::ShowState::MinimizedNoActivate);
}

void tst_SiteJob::startsNothingAfterAFailedWrite()
{
    const auto job = create(site());
    QVERIFY(job);
    MsgInfo message;
    message.fileName = "hello.msw";
    message.folder = m_folder.path().toLocal8Bit();
    message.sortKey = 1;
    writeMessage(QStringLiteral("hello.msw"), "Hello");
    QVERIFY(QDir(job->folderPath()).removeRecursively());

    QVERIFY(!job->addMessage(message));
    QVERIFY(job->state().writeFailed);
    QCOMPARE(m_host.warnings.size(), 1);
    RecordingStarter starter;
    QVERIFY(!job->startTallyhub(starter).started);
    QVERIFY(starter.starts.isEmpty());
}

void tst_SiteJob::aStoppedJobLeavesNoFolder()
{
    SiteInfo s = site();
    writeMessage(QStringLiteral("one.msw"), QByteArray(200, 'x'));
    MsgInfo message;
    message.fileName = "one.msw";
    message.folder = m_folder.path().toLocal8Bit() + '/';
    message.sortKey = 1;
    s.insertMessage(message);
    m_host.stopAfterPumps = 50;
    RecordingStarter starter;

    const SiteJobRun run = RunSiteJob(s, m_host, m_fillIns, *m_profile, starter, jobs());
    QCOMPARE(run.outcome, SiteJobRun::Outcome::Stopped);
    QCOMPARE(run.jobNumber, 0);
    QVERIFY(starter.starts.isEmpty());
    QVERIFY(QDir(jobs()).isEmpty());
    QCOMPARE(m_profile->read().jobNumber(), 1);
}

void tst_SiteJob::aJobThatDidNotStartLeavesNoFolder()
{
    SiteInfo s = site();
    writeMessage(QStringLiteral("one.msw"), "Hi");
    MsgInfo message;
    message.fileName = "one.msw";
    message.folder = m_folder.path().toLocal8Bit();
    message.sortKey = 1;
    s.insertMessage(message);
    RecordingStarter starter;
    starter.refuseAll(QStringLiteral("no such"));

    const SiteJobRun run = RunSiteJob(s, m_host, m_fillIns, *m_profile, starter, jobs());
    QCOMPARE(run.outcome, SiteJobRun::Outcome::NotStarted);
    QCOMPARE(starter.starts.size(), 1);
    QVERIFY(m_host.warnings.contains(QStringLiteral("no such")));
    QVERIFY(QDir(jobs()).isEmpty());
    QCOMPARE(s.messages.first().imageIndex, 1);
}

QTEST_GUILESS_MAIN(tst_SiteJob)
#include "tst_SiteJob.moc"
