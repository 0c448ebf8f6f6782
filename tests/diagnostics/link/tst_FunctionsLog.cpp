#include "tests/diagnostics/link/LinkTestServices.h"

#include "tests/platform/FifoFile.h"

#include "diagnostics/link/FunctionsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

using namespace diagnostics;
using platform::Prompter;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString readOnlyOffer = QStringLiteral(
    "75\r\nPath/File access error\r\n\r\nYour directory and/or log file may be marked as Read-Only.  Would you "
    "like to disable logging?  If so, click Yes.  If not, click No and check the read-only property of your log "
    "file and/or directory containing Diagnostics.\r\n\r\nGenerated in: WriteToFile function");

} // namespace

class tst_FunctionsLog : public QObject {
    Q_OBJECT
private slots:
    void namesTheFileAfterTheStartDate();
    void writesOneEntryPerCall();
    void emptyBoxWritesNothing();
    void writesTheBoxItIsGiven();
    void keepsTheStartDateAfterMidnight();
    void readOnlyLogOffersToDisableLogging_data();
    void readOnlyLogOffersToDisableLogging();
    void otherFailureShowsDescriptionFirst();
    void appendsInPlace();
    void logThatIsNoFileIsRefused_data();
    void logThatIsNoFileIsRefused();
};

void tst_FunctionsLog::namesTheFileAfterTheStartDate()
{
    LinkTestServices link;
    link.clock.setNow(QDateTime(QDate(2018, 5, 1), QTime(8, 0)));
    StartDailyLog(link.context);
    QCOMPARE(link.globals.gTodaysDate, QStringLiteral("05-01-18"));
    QCOMPARE(link.globals.gLogFilePath, link.folders.install() + QStringLiteral("/DiagnosticsLog_05-01-18.txt"));
}

void tst_FunctionsLog::writesOneEntryPerCall()
{
    LinkTestServices link;
    link.clock.setNow(QDateTime(QDate(2018, 5, 1), QTime(7, 5, 9)));
    StartDailyLog(link.context);
    link.mainResults.append("\r\nResponse From Address 01:\r\nDate is 05/01/18\r\n\xE9");
    WriteToFile(link.context, link.mainResults);
    link.clock.advance(61'000);
    WriteToFile(link.context, link.mainResults);
    const QByteArray entry = "\r\nResponse From Address 01:\r\nDate is 05/01/18\r\n\xE9\r\n";
    QCOMPARE(contentsOf(link.globals.gLogFilePath),
             "05-01-18 07:05:09\r\n" + entry + "05-01-18 07:06:10\r\n" + entry);
    QVERIFY(link.prompter.messages.isEmpty());
}

void tst_FunctionsLog::emptyBoxWritesNothing()
{
    LinkTestServices link;
    StartDailyLog(link.context);
    WriteToFile(link.context, link.mainResults);
    QVERIFY(!QFileInfo::exists(link.globals.gLogFilePath));
}

void tst_FunctionsLog::writesTheBoxItIsGiven()
{
    LinkTestServices link;
    StartDailyLog(link.context);
    link.mainResults.append("main");
    link.readResults.append("reader");
    WriteToFile(link.context, link.readResults);
    QVERIFY(contentsOf(link.globals.gLogFilePath).endsWith("\r\nreader\r\n"));
    QVERIFY(!contentsOf(link.globals.gLogFilePath).contains("main"));
}

void tst_FunctionsLog::keepsTheStartDateAfterMidnight()
{
    LinkTestServices link;
    link.clock.setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0)));
    StartDailyLog(link.context);
    link.clock.advance(2 * 60'000);
    link.mainResults.append("late");
    WriteToFile(link.context, link.mainResults);
    QCOMPARE(QFileInfo(link.globals.gLogFilePath).fileName(), QStringLiteral("DiagnosticsLog_12-31-26.txt"));
    QCOMPARE(contentsOf(link.globals.gLogFilePath), QByteArray("12-31-26 00:01:00\r\nlate\r\n"));
}

void tst_FunctionsLog::readOnlyLogOffersToDisableLogging_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes disables logging") << true;
    QTest::newRow("No changes nothing") << false;
}

void tst_FunctionsLog::readOnlyLogOffersToDisableLogging()
{
    QFETCH(bool, yes);
    LinkTestServices link;
    StartDailyLog(link.context);
    {
        QFile log(link.globals.gLogFilePath);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("old entry\r\n");
    }
    QFile::setPermissions(link.globals.gLogFilePath, QFile::ReadOwner);
    link.mainResults.append("lost");
    link.prompter.answers.enqueue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    WriteToFile(link.context, link.mainResults);

    QCOMPARE(link.prompter.messages.size(), 1);
    const auto &box = link.prompter.messages.first();
    QCOMPARE(box.text, readOnlyOffer);
    QCOMPARE(box.buttons, Prompter::Buttons::YesNo);
    QCOMPARE(box.icon, Prompter::Icon::None);
    QCOMPARE(box.title, QStringLiteral("Diagnostics"));
    QCOMPARE(link.globals.gDisableLogging, yes);
    QCOMPARE(link.disableLogTicks, yes ? 1 : 0);
    QCOMPARE(contentsOf(link.globals.gLogFilePath), QByteArray("old entry\r\n"));
}

void tst_FunctionsLog::otherFailureShowsDescriptionFirst()
{
    LinkTestServices link;
    link.globals.gTodaysDate = QStringLiteral("05-01-18");
    link.globals.gLogFilePath = link.folders.install() + QStringLiteral("/missing/DiagnosticsLog_05-01-18.txt");
    link.mainResults.append("lost");
    WriteToFile(link.context, link.mainResults);
    QCOMPARE(link.prompter.messages.size(), 1);
    QCOMPARE(link.prompter.messages.first().text,
             QStringLiteral("Path not found\r\n76\r\n\r\nGenerated in: WriteToFile function"));
    QCOMPARE(link.prompter.messages.first().icon, Prompter::Icon::Information);
    QVERIFY(!link.globals.gDisableLogging);
}

void tst_FunctionsLog::appendsInPlace()
{
    LinkTestServices link;
    link.clock.setNow(QDateTime(QDate(2018, 5, 1), QTime(7, 5, 9)));
    StartDailyLog(link.context);
    {
        QFile log(link.globals.gLogFilePath);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("old entry\r\n");
    }
    // A second name of the same file sees the entry only when the file itself is written.
    const QString otherName = link.folders.install() + QStringLiteral("/second name.txt");
    QCOMPARE(::link(QFile::encodeName(link.globals.gLogFilePath).constData(), QFile::encodeName(otherName).constData()),
             0);
    link.mainResults.append("new");
    WriteToFile(link.context, link.mainResults);
    QVERIFY(link.prompter.messages.isEmpty());
    QCOMPARE(contentsOf(otherName), QByteArray("old entry\r\n05-01-18 07:05:09\r\nnew\r\n"));
}

void tst_FunctionsLog::logThatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link") << QStringLiteral("link");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void tst_FunctionsLog::logThatIsNoFileIsRefused()
{
    QFETCH(QString, kind);
    LinkTestServices link;
    StartDailyLog(link.context);
    const QString &path = link.globals.gLogFilePath;
    const QString target = link.folders.install() + QStringLiteral("/elsewhere.txt");
    {
        QFile other(target);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not the log\r\n");
    }
    const FifoFile fifo(kind == QLatin1String("fifo") ? path : QString());
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(target, path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(fifo.made());
    link.mainResults.append("lost");
    link.prompter.answers.enqueue(Prompter::Answer::No);

    bool atOnce = false;
    fifo.returnsAtOnce([&] { WriteToFile(link.context, link.mainResults); return true; }, &atOnce);
    QVERIFY(atOnce);
    QCOMPARE(link.prompter.messages.size(), 1);
    QCOMPARE(link.prompter.messages.first().text, readOnlyOffer);
    QCOMPARE(contentsOf(target), QByteArray("not the log\r\n"));
}

QTEST_GUILESS_MAIN(tst_FunctionsLog)
#include "tst_FunctionsLog.moc"
