// Messages saved with the message file codec become a job folder, and the communications
// manager (a stand-in here) is started with the job line.
#include "suite/job/RunSiteJob.h"
#include "suite/message/MswFile.h"

#include "tests/fixtures/LaunchProbe.h"
#include "tests/suite/job/RecordingJobHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace suite;

namespace {

message::MessageLine line(const QByteArray &text, const QByteArray &codeAfter = {})
{
    message::MessageLine line;
    for (const char c : text)
        line.cells.append(message::MessageCell::character(quint8(c)));
    if (!codeAfter.isEmpty())
        line.cells.append(message::MessageCell::picture(codeAfter));
    return line;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_JobEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void messagesBecomeAJobHandedToTheCommunicationsManager();
};

void tst_JobEndToEnd::messagesBecomeAJobHandedToTheCommunicationsManager()
{
    QTemporaryDir root;
    const QString programs = root.filePath(QStringLiteral("programs"));
    const QString jobs = root.filePath(QStringLiteral("jobs"));
    const QString messages = root.filePath(QStringLiteral("messages"));
    for (const QString &folder : {programs, jobs, messages})
        QVERIFY(QDir().mkpath(folder));
    fixtures::LaunchProbe tallyhub(programs, QStringLiteral("Tallyhub"), root.filePath(QStringLiteral("started")));
    QVERIFY(tallyhub.installed());

    message::Message first;
    first.lines = {line("A")};
    message::Message second;
    second.lines = {line("Hi", "502Color Red"), line("!")};
    sitestore::SiteInfo site;
    site.siteName = "Main St";
    site.deviceName = "Direct";
    site.phoneNumber = "555-1234";
    site.addressList = "01";
    site.compatibility = 1;
    site.useSendTimes = 1;
    site.sendAfter = 6;
    site.sendBefore = 18;
    int sortKey = 0;
    for (const auto &[name, message] : {std::pair{"first.msw", first}, std::pair{"second.msw", second}}) {
        const message::MessageWrite written = message::writeMessage(message);
        QCOMPARE(written.error, message::MswError::None);
        QFile file(QDir(messages).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written.bytes);
        sitestore::MsgInfo info;
        info.fileName = name;
        info.folder = messages.toLocal8Bit();
        info.sortKey = ++sortKey;
        site.insertMessage(info);
    }

    const QString ini = root.filePath(QStringLiteral("Venuebook.ini"));
    QFile profileFile(ini);
    QVERIFY(profileFile.open(QIODevice::WriteOnly));
    profileFile.write("[Job Number]\r\nJob=41\r\n[Direct]\r\nModem=0\r\nWireless=0\r\n");
    profileFile.close();
    profile::VenuebookProfile profile{platform::ProfileFile(ini)};
    RecordingJobHost host;
    job::FillInList fillIns;
    platform::ProgramLauncher launcher(programs);

    const job::SiteJobRun run = job::RunSiteJob(site, host, fillIns, profile, launcher, jobs);
    QCOMPARE(run.outcome, job::SiteJobRun::Outcome::Started);
    QCOMPARE(run.jobNumber, 41);
    QVERIFY2(host.warnings.isEmpty(), qPrintable(host.warnings.join(QLatin1Char('\n'))));
    QCOMPARE(host.shownNames, (QList<QByteArray>{"first.msw", "second.msw"}));
    QCOMPARE(site.messages.at(0).imageIndex, 1);
    QCOMPARE(site.messages.at(1).imageIndex, 1);

    const auto started = tallyhub.waitForRecord();
    QVERIFY(started);
    QCOMPARE(started->arguments, QStringList{QStringLiteral("41 \"Main St\" \"Direct\" \"555-1234\" 0 0 6 18 0")});
    QCOMPARE(started->show, QStringLiteral("minimized-noactivate"));

    const QDir folder(QDir(jobs).filePath(QStringLiteral("41")));
    // Level 1 on a serial line: the raw form. Labels "!" and the double quote for sort keys 1, 2.
    QCOMPARE(contents(folder.filePath(QStringLiteral("first.qvt"))),
             QByteArray("\x01Z01\x02" "A!A\x03" "00A8\x04"));
    QCOMPARE(contents(folder.filePath(QStringLiteral("second.qvt"))),
             QByteArray("\x01Z01\x02" "A\"Hi\x1C" "1!\x03" "0187\x04"));
    // The memory configuration holds both text files by their labels and lengths.
    QCOMPARE(contents(folder.filePath(QStringLiteral("config.tbl"))),
             QByteArray("\x01Z01\x02" "E$AAU000AFF00!AL000EFF00\"AL0012FF00\x03" "07CF"
                        "\x02" "E2!A1\"A1\x03" "01A3\x04"));
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("config.tbl"), QStringLiteral("first.qvt"), QStringLiteral("second.qvt")}));
    QVERIFY(host.questions.isEmpty());
}

QTEST_GUILESS_MAIN(tst_JobEndToEnd)
#include "tst_JobEndToEnd.moc"
