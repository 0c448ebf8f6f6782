#include "tallyhub/log/LogTexts.h"
#include "tallyhub/log/LogViewerHold.h"
#include "tallyhub/log/TransmissionLog.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/SettingsStore.h"

#include "tests/fixtures/FastClock.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace tallyhub;
using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class tst_TransmissionLog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileName_data();
    void fileName();
    void texts_data();
    void texts();
    void aJobAsTheEngineLogsIt();
    void switchOffWritesNothing();
    void textsGoToTheFileOfTheirDay();
    void anUnwritableLogLosesTheText();
    void writerWaitsForTheViewer();
    void viewerWaitsForTheWriter();
    void purge_data();
    void purge();
    void daysToTrack_data();
    void daysToTrack();

private:
    QString logFolder() const { return m_folders->install(); }
    void setDaysToTrack(const QString &days);

    std::unique_ptr<fixtures::TestFolders> m_folders;
    std::unique_ptr<platform::QSettingsStore> m_settings;
    TallyhubState m_state;
};

void tst_TransmissionLog::init()
{
    m_folders = std::make_unique<fixtures::TestFolders>();
    m_settings = std::make_unique<platform::QSettingsStore>();
    m_state = {};
}

void tst_TransmissionLog::cleanup()
{
    m_settings.reset();
    m_folders.reset();
}

void tst_TransmissionLog::setDaysToTrack(const QString &days)
{
    m_settings->setValue(u"Tarselink Communications Manager"_s, u"Log Options"_s, u"Days To Track"_s, days);
}

void tst_TransmissionLog::fileName_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::newRow("leading zeros") << QDate(2020, 3, 4) << u"030420.log"_s;
    QTest::newRow("two-digit month and day") << QDate(2026, 12, 31) << u"123126.log"_s;
    QTest::newRow("year 2000") << QDate(2000, 1, 1) << u"010100.log"_s;
    QTest::newRow("last century") << QDate(1999, 11, 9) << u"110999.log"_s;
}

void tst_TransmissionLog::fileName()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QCOMPARE(TransmissionLog::fileName(date), name);
}

void tst_TransmissionLog::texts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const QDateTime started(QDate(2020, 3, 3), QTime(9, 1, 0));
    const QDateTime ended(QDate(2020, 3, 3), QTime(9, 5, 3));
    QTest::newRow("job start") << LogTexts::jobStart("Main St", "555-1234")
                               << QByteArray("Site:\tMain St\r\nPhone:\t555-1234\r\n");
    QTest::newRow("column headings") << LogTexts::columnHeadings() << QByteArray("\r\nFILE\tSIZE\tSTATUS\r\n");
    QTest::newRow("column underlines") << LogTexts::columnUnderlines() << QByteArray("----\t----\t------\r\n");
    QTest::newRow("connected") << LogTexts::dialStatus(LogTexts::DialStatus::Connected)
                               << QByteArray("Status:\tConnected\r\n");
    QTest::newRow("no answer") << LogTexts::dialStatus(LogTexts::DialStatus::NoAnswer)
                               << QByteArray("Status:\tNo answer\r\n");
    QTest::newRow("busy") << LogTexts::dialStatus(LogTexts::DialStatus::Busy) << QByteArray("Status:\tBusy\r\n");
    QTest::newRow("no dialtone") << LogTexts::dialStatus(LogTexts::DialStatus::NoDialtone)
                                 << QByteArray("Status:\tNo dialtone\r\n");
    QTest::newRow("no carrier") << LogTexts::dialStatus(LogTexts::DialStatus::NoCarrier)
                                << QByteArray("Status:\tNo carrier\r\n");
    QTest::newRow("unknown error") << LogTexts::dialStatus(LogTexts::DialStatus::UnknownError)
                                   << QByteArray("Status:\tUnknown error\r\n");
    QTest::newRow("file status") << LogTexts::fileStatus("Hello.qvt", 1234, "OK")
                                 << QByteArray("Hello.qvt\t1234\tOK\r\n");
    QTest::newRow("empty file") << LogTexts::fileStatus("run.seq", 0, "Not checked")
                                << QByteArray("run.seq\t0\tNot checked\r\n");
    QTest::newRow("terminated") << LogTexts::terminatedByUser() << QByteArray("Job Terminated By User");
    QTest::newRow("job times") << LogTexts::jobTimes(started, ended)
                               << QByteArray("\r\nJob Started:\tTue Mar  3 09:01:00 2020\n"
                                             "\r\nJob Ended:\tTue Mar  3 09:05:03 2020\n\r\n\r\n\r\n\r\n");
}

void tst_TransmissionLog::texts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(text, expected);

    fixtures::ManualClock clock(QDateTime(QDate(2020, 3, 3), QTime(9, 5, 3)));
    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    log.WriteLogText(text, true);
    log.WriteLogText(text, true);
    QCOMPARE(contents(logFolder() + u"/030320.log"_s), expected + expected);
}

void tst_TransmissionLog::aJobAsTheEngineLogsIt()
{
    fixtures::ManualClock clock(QDateTime(QDate(2020, 3, 3), QTime(9, 5, 3)));
    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    const QString path = log.todaysPath();
    touch(path); // what is there stays: the log is appended to
    const QDateTime started(QDate(2020, 3, 3), QTime(9, 1, 0));
    log.WriteLogText(LogTexts::jobStart("A", "555"), true);
    log.WriteLogText(LogTexts::columnHeadings(), true);
    log.WriteLogText(LogTexts::columnUnderlines(), true);
    log.WriteLogText(LogTexts::fileStatus("config.tbl", 20, "OK"), true);
    log.WriteLogText(LogTexts::terminatedByUser(), true);
    log.LogJobTimes(started, clock.now(), true);
    QCOMPARE(contents(path), QByteArray("xSite:\tA\r\nPhone:\t555\r\n"
                                        "\r\nFILE\tSIZE\tSTATUS\r\n----\t----\t------\r\n"
                                        "config.tbl\t20\tOK\r\n"
                                        "Job Terminated By User"
                                        "\r\nJob Started:\tTue Mar  3 09:01:00 2020\n"
                                        "\r\nJob Ended:\tTue Mar  3 09:05:03 2020\n\r\n\r\n\r\n\r\n"));
}

void tst_TransmissionLog::switchOffWritesNothing()
{
    fixtures::ManualClock clock(QDateTime(QDate(2020, 3, 10), QTime(12, 0)));
    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    const QString old = logFolder() + u"/010120.log"_s;
    touch(old);
    log.WriteLogText("Site:\tA\r\n", false);
    log.LogJobTimes(clock.now(), clock.now(), false);
    QVERIFY(!QFile::exists(log.todaysPath()));
    QVERIFY2(QFile::exists(old), "a job end with the log switched off purges nothing");
}

void tst_TransmissionLog::textsGoToTheFileOfTheirDay()
{
    fixtures::ManualClock clock(QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)));
    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    const QDateTime started = clock.now().addSecs(-60);
    log.LogJobTimes(started, clock.now(), true);
    clock.advance(1000);
    log.WriteLogText(LogTexts::jobStart("B", "1"), true);
    QCOMPARE(contents(logFolder() + u"/123120.log"_s), LogTexts::jobTimes(started, started.addSecs(60)));
    QCOMPARE(contents(logFolder() + u"/010121.log"_s), LogTexts::jobStart("B", "1"));
}

void tst_TransmissionLog::anUnwritableLogLosesTheText()
{
    fixtures::ManualClock clock(QDateTime(QDate(2020, 3, 3), QTime(9, 0)));
    TransmissionLog missingFolder(clock, m_state, *m_settings, logFolder() + u"/missing"_s);
    missingFolder.WriteLogText("lost", true);
    QVERIFY(!QFile::exists(missingFolder.todaysPath()));

    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    QVERIFY(QDir().mkpath(log.todaysPath())); // a folder in the log's place
    log.WriteLogText("lost", true);
    QVERIFY(QFileInfo(log.todaysPath()).isDir());
    QVERIFY(!m_state.logWriterBusy);
}

void tst_TransmissionLog::writerWaitsForTheViewer()
{
    fixtures::FastClock clock;
    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    m_state.logViewerBusy = true;
    bool releasedBeforeWrite = false;
    QTimer::singleShot(20, [&] {
        releasedBeforeWrite = !QFile::exists(log.todaysPath()) && !m_state.logWriterBusy;
        m_state.logViewerBusy = false;
    });
    log.WriteLogText("after the viewer", true);
    QVERIFY(releasedBeforeWrite);
    QCOMPARE(contents(log.todaysPath()), QByteArray("after the viewer"));
    QVERIFY(!m_state.logWriterBusy);
}

void tst_TransmissionLog::viewerWaitsForTheWriter()
{
    fixtures::FastClock clock;
    m_state.logWriterBusy = true;
    bool viewerWaited = false;
    QTimer::singleShot(20, [&] {
        viewerWaited = !m_state.logViewerBusy;
        m_state.logWriterBusy = false;
    });
    {
        const LogViewerHold hold(clock, m_state);
        QVERIFY(viewerWaited);
        QVERIFY(m_state.logViewerBusy);
    }
    QVERIFY(!m_state.logViewerBusy);
}

void tst_TransmissionLog::purge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    // Now is 10 March 2020, 12:00, and 7 days are tracked.
    QTest::newRow("3 March: 7.5 days old") << u"030320.log"_s << false;
    QTest::newRow("4 March: 6.5 days old") << u"030420.log"_s << true;
    QTest::newRow("today") << u"031020.log"_s << true;
    QTest::newRow("year 89 is 2089") << u"010189.log"_s << true;
    QTest::newRow("year 90 is 1990") << u"123190.log"_s << false;
    QTest::newRow("upper-case extension") << u"030320.LOG"_s << false;
    QTest::newRow("month 13 runs into the next year") << u"133119.log"_s << false;
    QTest::newRow("day 00 of April is 31 March") << u"040020.log"_s << true;
    QTest::newRow("day 00 of March is 29 February") << u"030020.log"_s << false;
    QTest::newRow("foreign log") << u"setup.log"_s << true;
    QTest::newRow("seven digits") << u"0303200.log"_s << true;
    QTest::newRow("five digits") << u"03032.log"_s << true;
    QTest::newRow("letters among digits") << u"03a320.log"_s << true;
    QTest::newRow("another extension") << u"030320.txt"_s << true;
}

void tst_TransmissionLog::purge()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    setDaysToTrack(u"7"_s);
    fixtures::ManualClock clock(QDateTime(QDate(2020, 3, 10), QTime(12, 0)));
    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    const QString path = logFolder() + u'/' + name;
    touch(path);
    log.LogJobTimes(clock.now(), clock.now(), true);
    QCOMPARE(QFile::exists(path), kept);
    QVERIFY(QFile::exists(log.todaysPath()));
}

void tst_TransmissionLog::daysToTrack_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("thirdOfMarchKept");
    QTest::newRow("not set: 7") << QString() << false;
    QTest::newRow("8") << u"8"_s << true;
    QTest::newRow("0: no purge") << u"0"_s << true;
    QTest::newRow("negative: no purge") << u"-3"_s << true;
}

void tst_TransmissionLog::daysToTrack()
{
    QFETCH(QString, days);
    QFETCH(bool, thirdOfMarchKept);
    if (!days.isNull())
        setDaysToTrack(days);
    fixtures::ManualClock clock(QDateTime(QDate(2020, 3, 10), QTime(12, 0)));
    TransmissionLog log(clock, m_state, *m_settings, logFolder());
    const QString path = logFolder() + u"/030320.log"_s;
    touch(path);
    log.LogJobTimes(clock.now(), clock.now(), true);
    QCOMPARE(QFile::exists(path), thirdOfMarchKept);
    QVERIFY2(QFile::exists(log.todaysPath()), "today's log survives its own purge");
}

QTEST_GUILESS_MAIN(tst_TransmissionLog)
#include "tst_TransmissionLog.moc"
