// The fill-in variables of a transmission: answers hold for the scope the operator chose,
// the value offered is the one confirmed last time, and Abort leaves no job behind.
#include "venuebook/job/RunSiteJob.h"
#include "venuebook/job/VariableIni.h"
#include "suite/message/MswFile.h"

#include "tests/fixtures/RecordingStarter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/venuebook/job/RecordingJobHost.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace suite;
namespace job = venuebook::job;
using job::FillInAnswer;

namespace {

// Text with "{Name}" standing for the fill-in variable Name.
suite::message::Message messageOf(const QByteArray &text)
{
    suite::message::MessageLine line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const qsizetype close = text.indexOf('}', i);
            line.cells.append(suite::message::MessageCell::picture("640Variable " + text.mid(i + 1, close - i - 1)));
            i = close;
        } else {
            line.cells.append(suite::message::MessageCell::character(quint8(text[i])));
        }
    }
    suite::message::Message message;
    message.lines = {line};
    return message;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The text of a raw text file: between its label and ETX.
QByteArray textOf(const QByteArray &file)
{
    const qsizetype start = file.indexOf('\x02');
    const qsizetype end = file.indexOf('\x03');
    return start < 0 || end < 0 ? QByteArray("<no text>") : file.mid(start + 3, end - start - 3);
}

QStringList names(const char *list)
{
    return QString::fromLatin1(list).split(QStringLiteral(", "));
}

std::optional<FillInAnswer> ok(const QByteArray &value, int scope)
{
    return FillInAnswer{value, scope};
}

} // namespace

class tst_FillInVariables : public QObject {
    Q_OBJECT

private slots:
    void init();
    void answersHoldForTheirScope_data();
    void answersHoldForTheirScope();
    void namesDifferingInCaseAreDifferentVariables();
    void theValueConfirmedLastTimeIsOffered();
    void theQuestionShowsTheSiteTheMessageAndTheWordsAround();
    void abortStopsTheJobAndRemovesItsFolder();
    void anEmptyValueIsWrittenAsNothing();

private:
    // Writes the message files, then a site per entry of `sites` with those messages.
    void addSites(const QList<QByteArray> &siteNames, const QList<std::pair<QByteArray, QByteArray>> &messages);
    // Both sites, one after the other, as one transmission.
    QList<job::SiteJobRun> transmit();
    QByteArray textFile(int jobNumber, const QString &name) const
    {
        return textOf(contents(QDir(jobs()).filePath(QStringLiteral("%1/%2").arg(jobNumber).arg(name))));
    }
    QString jobs() const { return m_folders->install(); }
    QString messages() const { return QDir(m_folders->install()).filePath(QStringLiteral("messages")); }

    std::unique_ptr<fixtures::TestFolders> m_folders;
    std::unique_ptr<suite::profile::VenuebookProfile> m_profile;
    QList<suite::sitestore::SiteInfo> m_sites;
    job::FillInList m_fillIns;
    RecordingJobHost m_host;
    fixtures::RecordingStarter m_starter;
};

void tst_FillInVariables::init()
{
    m_folders = std::make_unique<fixtures::TestFolders>();
    QVERIFY(QDir().mkpath(messages()));
    QVERIFY(QDir().mkpath(m_folders->windows()));
    const QString ini = QDir(m_folders->windows()).filePath(QStringLiteral("Venuebook.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Job Number]\r\nJob=41\r\n[Direct]\r\nModem=0\r\nWireless=0\r\n");
    file.close();
    m_profile = std::make_unique<suite::profile::VenuebookProfile>(platform::ProfileFile(ini));
    m_sites.clear();
    m_fillIns.clear();
    m_host = RecordingJobHost();
    m_starter.starts.clear();
}

void tst_FillInVariables::addSites(const QList<QByteArray> &siteNames,
                                   const QList<std::pair<QByteArray, QByteArray>> &messageTexts)
{
    for (const auto &[name, text] : messageTexts) {
        QFile file(QDir(messages()).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(suite::message::writeMessage(messageOf(text)).bytes);
    }
    for (const QByteArray &siteName : siteNames) {
        suite::sitestore::SiteInfo site;
        site.siteName = siteName;
        site.deviceName = "Direct";
        site.addressList = "01";
        site.compatibility = 1;
        int sortKey = 0;
        for (const auto &[name, text] : messageTexts) {
            suite::sitestore::MsgInfo info;
            info.fileName = name;
            info.folder = messages().toLocal8Bit();
            info.sortKey = ++sortKey;
            site.insertMessage(info);
        }
        m_sites.append(site);
    }
}

QList<job::SiteJobRun> tst_FillInVariables::transmit()
{
    QList<job::SiteJobRun> runs;
    for (suite::sitestore::SiteInfo &site : m_sites) {
        if (m_host.stopRequested())
            break;
        runs.append(job::RunSiteJob(site, m_host, m_fillIns, *m_profile, m_starter, jobs()));
    }
    return runs;
}

void tst_FillInVariables::answersHoldForTheirScope_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<QStringList>("asked"); // site and message of each question
    QTest::addColumn<QList<QByteArray>>("texts"); // site A's two messages, then site B's

    QTest::addRow("this message only")
        << 0 << names("A first.msw, A second.msw, B first.msw, B second.msw")
        << QList<QByteArray>{"Buy v1 or v1", "Only v2", "Buy v3 or v3", "Only v4"};
    QTest::addRow("the rest of this site") << 1 << names("A first.msw, B first.msw")
                                           << QList<QByteArray>{"Buy v1 or v1", "Only v1", "Buy v2 or v2", "Only v2"};
    QTest::addRow("every remaining site") << 2 << names("A first.msw")
                                          << QList<QByteArray>{"Buy v1 or v1", "Only v1", "Buy v1 or v1", "Only v1"};
}

void tst_FillInVariables::answersHoldForTheirScope()
{
    QFETCH(int, scope);
    QFETCH(QStringList, asked);
    QFETCH(QList<QByteArray>, texts);
    addSites({"A", "B"}, {{"first.msw", "Buy {Price} or {Price}"}, {"second.msw", "Only {Price}"}});
    m_host.fillInAnswers = {ok("v1", scope), ok("v2", scope), ok("v3", scope), ok("v4", scope)};

    const QList<job::SiteJobRun> runs = transmit();
    QCOMPARE(runs.size(), 2);
    for (const job::SiteJobRun &run : runs)
        QCOMPARE(run.outcome, job::SiteJobRun::Outcome::Started);
    QStringList questions;
    for (const job::FillInQuestion &question : m_host.fillInQuestions) {
        QCOMPARE(question.name, QByteArray("Price"));
        questions.append(QString::fromLatin1(question.siteName + ' ' + question.messageFileName));
    }
    QCOMPARE(questions, asked);
    const int jobA = runs.at(0).jobNumber;
    const int jobB = runs.at(1).jobNumber;
    QCOMPARE(textFile(jobA, QStringLiteral("first.qvt")), texts.at(0));
    QCOMPARE(textFile(jobA, QStringLiteral("second.qvt")), texts.at(1));
    QCOMPARE(textFile(jobB, QStringLiteral("first.qvt")), texts.at(2));
    QCOMPARE(textFile(jobB, QStringLiteral("second.qvt")), texts.at(3));
    QVERIFY(m_host.warnings.isEmpty());
    QVERIFY(m_host.notices.isEmpty());
}

void tst_FillInVariables::namesDifferingInCaseAreDifferentVariables()
{
    addSites({"A"}, {{"first.msw", "{Price}/{price}/{Price}"}});
    m_host.fillInAnswers = {ok("big", 2), ok("small", 2)};

    const QList<job::SiteJobRun> runs = transmit();
    QCOMPARE(m_host.fillInQuestions.size(), 2);
    QCOMPARE(m_host.fillInQuestions.at(0).name, QByteArray("Price"));
    QCOMPARE(m_host.fillInQuestions.at(1).name, QByteArray("price"));
    QCOMPARE(textFile(runs.at(0).jobNumber, QStringLiteral("first.qvt")), QByteArray("big/small/big"));
}

void tst_FillInVariables::theValueConfirmedLastTimeIsOffered()
{
    // From an earlier run of the program.
    QVERIFY(job::VariableIni().remember("Price", "1.00"));
    addSites({"A"}, {{"first.msw", "{Price} {Size}"}});
    m_host.fillInAnswers = {ok("2.50", 0), ok("large", 0)};
    transmit();
    QCOMPARE(m_host.fillInQuestions.size(), 2);
    QCOMPARE(m_host.fillInQuestions.at(0).offered, QByteArray("1.00"));
    QCOMPARE(m_host.fillInQuestions.at(1).offered, QByteArray());

    // The next transmission offers what was typed in this one.
    m_fillIns.clear();
    m_host.fillInQuestions.clear();
    m_host.fillInAnswers = {ok("3.00", 0), ok("small", 0)};
    transmit();
    QCOMPARE(m_host.fillInQuestions.size(), 2);
    QCOMPARE(m_host.fillInQuestions.at(0).offered, QByteArray("2.50"));
    QCOMPARE(m_host.fillInQuestions.at(1).offered, QByteArray("large"));
    QCOMPARE(contents(QDir(m_folders->windows()).filePath(QStringLiteral("variable.ini"))),
             QByteArray("[Variables]\r\nPrice=3.00\r\nSize=small\r\n"));
}

void tst_FillInVariables::theQuestionShowsTheSiteTheMessageAndTheWordsAround()
{
    addSites({"Main St"}, {{"sale.msw", "Today only {Item} for less"}});
    m_host.fillInAnswers = {ok("shoes", 0)};
    transmit();
    QCOMPARE(m_host.fillInQuestions.size(), 1);
    const job::FillInQuestion &question = m_host.fillInQuestions.first();
    QCOMPARE(question.siteName, QByteArray("Main St"));
    QCOMPARE(question.messageFileName, QByteArray("sale.msw"));
    // The line's closing paragraph mark breaks the line.
    QCOMPARE(question.context, QByteArray("Today only Item for less\r\n"));
}

void tst_FillInVariables::abortStopsTheJobAndRemovesItsFolder()
{
    QVERIFY(job::VariableIni().remember("Price", "1.00"));
    addSites({"A", "B"}, {{"first.msw", "Buy {Price}"}, {"second.msw", "Only {Price}"}});
    // No answer: the operator presses Abort at the first question.
    const QList<job::SiteJobRun> runs = transmit();

    QCOMPARE(m_host.fillInQuestions.size(), 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.at(0).outcome, job::SiteJobRun::Outcome::Stopped);
    QVERIFY(!QDir(jobs()).exists(QString::number(runs.at(0).jobNumber)));
    QVERIFY(m_starter.starts.isEmpty());
    QCOMPARE(m_host.shownNames, QList<QByteArray>{"first.msw"});
    QCOMPARE(job::VariableIni().lastValue("Price"), QByteArray("1.00"));
    QCOMPARE(m_fillIns.first().scope, -1);
    QCOMPARE(m_fillIns.first().value, QByteArray());
}

void tst_FillInVariables::anEmptyValueIsWrittenAsNothing()
{
    QVERIFY(job::VariableIni().remember("Price", "1.00"));
    addSites({"A"}, {{"first.msw", "[{Price}]"}});
    m_host.fillInAnswers = {ok({}, 0)};
    const QList<job::SiteJobRun> runs = transmit();
    QCOMPARE(runs.at(0).outcome, job::SiteJobRun::Outcome::Started);
    QCOMPARE(textFile(runs.at(0).jobNumber, QStringLiteral("first.qvt")), QByteArray("[]"));
    QCOMPARE(job::VariableIni().lastValue("Price"), QByteArray());
}

QTEST_GUILESS_MAIN(tst_FillInVariables)
#include "tst_FillInVariables.moc"
