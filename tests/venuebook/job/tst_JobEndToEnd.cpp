// Messages saved with the message file codec become a job folder, and the communications
// manager (a stand-in here) is started with the job line.
#include "venuebook/job/RunSiteJob.h"
#include "suite/message/MswFile.h"

#include "tests/fixtures/LaunchProbe.h"
#include "tests/venuebook/job/RecordingJobHost.h"
#include "tests/venuebook/job/TestBitmap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace suite;
namespace job = venuebook::job;

namespace {

suite::message::MessageLine line(const QByteArray &text, const QByteArray &codeAfter = {})
{
    suite::message::MessageLine line;
    for (const char c : text)
        line.cells.append(suite::message::MessageCell::character(quint8(c)));
    if (!codeAfter.isEmpty())
        line.cells.append(suite::message::MessageCell::picture(codeAfter));
    return line;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The folders of one transmission: the program folder with a stand-in communications
// manager, the jobs folder and the messages folder, and the site manager's profile.
struct Transmission {
    QTemporaryDir root;
    const QString programs = root.filePath(QStringLiteral("programs"));
    const QString jobs = root.filePath(QStringLiteral("jobs"));
    const QString messages = root.filePath(QStringLiteral("messages"));
    const bool made = QDir().mkpath(programs) && QDir().mkpath(jobs) && QDir().mkpath(messages);
    fixtures::LaunchProbe tallyhub{programs, QStringLiteral("Tallyhub"), root.filePath(QStringLiteral("started"))};
    RecordingJobHost host;
    job::FillInList fillIns;

    bool ready() const { return made && tallyhub.installed(); }

    // A file of the messages folder; its path.
    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = QDir(messages).filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Saves the message and adds it to the site with the next sort key.
    void addMessage(suite::sitestore::SiteInfo &site, const char *name, const suite::message::Message &message) const
    {
        const suite::message::MessageWrite written = suite::message::writeMessage(message);
        QCOMPARE(written.error, suite::message::MswError::None);
        file(QString::fromLatin1(name), written.bytes);
        suite::sitestore::MsgInfo info;
        info.fileName = name;
        info.folder = messages.toLocal8Bit();
        info.sortKey = int(site.messages.size()) + 1;
        site.insertMessage(info);
    }

    job::SiteJobRun run(suite::sitestore::SiteInfo &site, int jobNumber)
    {
        const QString ini = root.filePath(QStringLiteral("Venuebook.ini"));
        QFile profileFile(ini);
        if (!profileFile.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(ini));
        profileFile.write("[Job Number]\r\nJob=" + QByteArray::number(jobNumber)
                          + "\r\n[Direct]\r\nModem=0\r\nWireless=0\r\n");
        profileFile.close();
        suite::profile::VenuebookProfile profile{platform::ProfileFile(ini)};
        platform::ProgramLauncher launcher(programs);
        return job::RunSiteJob(site, host, fillIns, profile, launcher, jobs);
    }
};

} // namespace

class tst_JobEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void messagesBecomeAJobHandedToTheCommunicationsManager();
    void picturesOfTwoMessagesAreWrittenOnce();
};

void tst_JobEndToEnd::messagesBecomeAJobHandedToTheCommunicationsManager()
{
    Transmission t;
    QVERIFY(t.ready());
    suite::message::Message first;
    first.lines = {line("A")};
    suite::message::Message second;
    second.lines = {line("Hi", "502Color Red"), line("!")};
    suite::sitestore::SiteInfo site;
    site.siteName = "Main St";
    site.deviceName = "Direct";
    site.phoneNumber = "555-1234";
    site.addressList = "01";
    site.compatibility = 1;
    site.useSendTimes = 1;
    site.sendAfter = 6;
    site.sendBefore = 18;
    t.addMessage(site, "first.msw", first);
    t.addMessage(site, "second.msw", second);

    const job::SiteJobRun run = t.run(site, 41);
    RecordingJobHost &host = t.host;
    const QString &jobs = t.jobs;
    QCOMPARE(run.outcome, job::SiteJobRun::Outcome::Started);
    QCOMPARE(run.jobNumber, 41);
    QVERIFY2(host.warnings.isEmpty(), qPrintable(host.warnings.join(QLatin1Char('\n'))));
    QCOMPARE(host.shownNames, (QList<QByteArray>{"first.msw", "second.msw"}));
    QCOMPARE(site.messages.at(0).imageIndex, 1);
    QCOMPARE(site.messages.at(1).imageIndex, 1);

    const auto started = t.tallyhub.waitForRecord();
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

void tst_JobEndToEnd::picturesOfTwoMessagesAreWrittenOnce()
{
    Transmission t;
    QVERIFY(t.ready());
    const QByteArray bmp = t.file(QStringLiteral("logo.bmp"), testbitmap::filled(8, 2, 1, 1, {0x000000, 0xFF0000})).toLocal8Bit();
    const QByteArray gif = t.file(QStringLiteral("dot.gif"), testgifframes::gif(1, 1, {0x000000, 0x00FF00}, {{1, 0}})).toLocal8Bit();
    suite::sitestore::SiteInfo site;
    site.siteName = "Main St";
    site.deviceName = "Direct";
    site.addressList = "01";
    site.compatibility = 1;
    site.noExtendedMemory = 1;
    suite::message::Message message;
    message.lines = {line("A", "626" + bmp), line("B", "642" + gif)};
    t.addMessage(site, "first.msw", message);
    t.addMessage(site, "second.msw", message);

    const job::SiteJobRun run = t.run(site, 7);
    QCOMPARE(run.outcome, job::SiteJobRun::Outcome::Started);
    QVERIFY2(t.host.warnings.isEmpty(), qPrintable(t.host.warnings.join(QLatin1Char('\n'))));
    QVERIFY(t.tallyhub.waitForRecord());

    const QString &jobs = t.jobs;
    const QString &messages = t.messages;
    const QDir folder(QDir(jobs).filePath(QStringLiteral("7")));
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("00000001.qvg"), QStringLiteral("00000002.qvg"), QStringLiteral("config.tbl"),
                          QStringLiteral("first.qvt"), QStringLiteral("second.qvt")}));
    // Both messages call the pictures by the labels of the first.
    for (const QString &text : {QStringLiteral("first.qvt"), QStringLiteral("second.qvt")})
        QVERIFY(contents(folder.filePath(text)).contains("A\x14!B\x14\""));
    QVERIFY(contents(folder.filePath(QStringLiteral("00000001.qvg"))).startsWith("\x01Z01\x02I!010211\r\x03"));
    QVERIFY(contents(folder.filePath(QStringLiteral("00000002.qvg"))).startsWith("\x01Z01\x02I\"01012\r\x03"));
    QVERIFY(contents(folder.filePath(QStringLiteral("config.tbl"))).contains("!DL01024000\"DL01014000"));
    // The converter's frame files are gone with the job built.
    QCOMPARE(QDir(messages).entryList({QStringLiteral("dot.*")}, QDir::Files), QStringList{QStringLiteral("dot.gif")});
}

QTEST_GUILESS_MAIN(tst_JobEndToEnd)
#include "tst_JobEndToEnd.moc"
