// The communications manager's starts as the site manager makes them: real Tallyhub processes,
// run offscreen, against a running copy in this test or against each other.
#include "tallyhub/app/SingleInstance.h"
#include "tallyhub/app/TallyhubContext.h"
#include "tallyhub/forms/MainView.h"

#include "platform/InstanceKinds.h"
#include "tests/fixtures/ChannelStandIn.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/ProgramRun.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

void makeJob(const QString &install, int number, const QByteArray &text)
{
    const QString folder = QDir(install).filePath(QString::number(number));
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("message.qvt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write job %d", number);
}

// The device "Direct": the serial line COM2 at the baud rate given.
void writeDirectDevice(const fixtures::TestFolders &folders, int baudRate)
{
    QFile profile(QDir(folders.windows()).filePath(QStringLiteral("Venuebook.ini")));
    if (!profile.open(QIODevice::WriteOnly))
        qFatal("cannot write Venuebook.ini");
    profile.write("[Direct]\r\nPort=COM2\r\nBaud Rate=" + QByteArray::number(baudRate) + "\r\nData Format=8N1\r\n");
}

// COM2 stands for a pseudo-terminal; what reaches its far end is kept in `wire`.
struct Com2Line {
    fixtures::PseudoTerminal line;
    QByteArray wire;

    Com2Line()
    {
        QObject::connect(&line, &fixtures::PseudoTerminal::received, &line,
                         [this](const QByteArray &bytes) { wire += bytes; });
    }
    bool isMapped() { return line.isValid() && fixtures::mapComPort(2, line.slavePath()); }
};

std::unique_ptr<QProcess> startTallyhub(const QStringList &arguments)
{
    return fixtures::startProgram(QStringLiteral(TALLYHUB_PROGRAM), arguments);
}

} // namespace

class tst_TallyhubStart : public QObject {
    Q_OBJECT

private slots:
    void laterStartsHandTheirJobToTheRunningCopy();
    void twoStartsAtOnceGiveOneInstance();
    void aJobCutOffByAKillIsFoundAtTheNextStart();
};

void tst_TallyhubStart::laterStartsHandTheirJobToTheRunningCopy()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    // The job's device is a serial line: a pseudo-terminal standing in for COM2.
    Com2Line com2;
    QVERIFY(com2.isMapped());
    const QByteArray &wire = com2.wire;
    writeDirectDevice(folders, 9600);
    const QByteArray job = "\x01Z00\x02" "AAjob five\x03" "0000\x04";
    makeJob(folders.install(), 5, job);

    tallyhub::SingleInstance instance;
    QCOMPARE(instance.claimOrHandOver({}), tallyhub::SingleInstance::Outcome::Instance);
    tallyhub::TallyhubContext context(*instance.channel());
    context.show();

    const auto second = startTallyhub({QStringLiteral("5 \"Main St\" \"Direct\" \"555-1234\" 0 0 0 0 0")});
    QVERIFY(fixtures::runEventsUntilEnded(*second));
    QCOMPARE(second->exitCode(), 0);

    // The running copy sends the job: 20 NULs and the file, then the signs' clocks are set and
    // the folder goes.
    const QString folder = QDir(folders.install()).filePath(QStringLiteral("5"));
    QDeadlineTimer deadline(20000);
    while ((QDir(folder).exists() || context.state().sendingState) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    QVERIFY(!QDir(folder).exists());
    QVERIFY2(wire.startsWith(QByteArray(20, '\0') + job + QByteArray(20, '\0') + "\x01Z00\x02" "E'S"),
             wire.toHex().constData());
    QVERIFY(wire.endsWith('\x04'));
    tallyhub::forms::MainView &view = context.frame().view();
    QCOMPARE(view.jobLineCount(), 0);
    QVERIFY(context.document().queue().isEmpty());
    const QStringList logs = QDir(folders.install()).entryList({QStringLiteral("??????.log")}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    QFile log(QDir(folders.install()).filePath(logs.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Site:\tMain St\r\nPhone:\t555-1234\r\n"));

    // A start without a job line leaves the running copy as it was.
    const auto empty = startTallyhub({});
    QVERIFY(fixtures::runEventsUntilEnded(*empty));
    QCOMPARE(empty->exitCode(), 0);
    QCOMPARE(view.jobLineCount(), 0);
}

void tst_TallyhubStart::twoStartsAtOnceGiveOneInstance()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    makeJob(folders.install(), 1, "first job");
    makeJob(folders.install(), 2, "second job");
    // Simulator jobs, so that what the running copy did with both can be seen from here.
    fixtures::ChannelStandIn simulator(QStringLiteral("KTRMimicorWnd"),
                                       [](qint32 kind) { return kind == platform::InstanceKind::IsMinimised ? 0 : 1; });
    QVERIFY(simulator.listening());

    const auto first = startTallyhub({QStringLiteral("1 \"One\" \"TarselSimulator\" \"\" 0 0 0 0 0")});
    const auto second = startTallyhub({QStringLiteral("2 \"Two\" \"TarselSimulator\" \"\" 0 0 0 0 0")});
    QDeadlineTimer deadline(20000);
    while (simulator.dataOf(platform::InstanceKind::SimulatorReplace).size() < 2 && !deadline.hasExpired())
        QThread::msleep(20);
    QList<QByteArray> shown = simulator.dataOf(platform::InstanceKind::SimulatorReplace);
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QList<QByteArray>{"first job", "second job"}));

    // One of them handed its job over and ended; the other is the running copy.
    first->waitForFinished(2000);
    second->waitForFinished(2000);
    const int running = int(first->state() != QProcess::NotRunning) + int(second->state() != QProcess::NotRunning);
    QCOMPARE(running, 1);
    for (QProcess *process : {first.get(), second.get()}) {
        if (process->state() == QProcess::NotRunning) {
            QCOMPARE(process->exitCode(), 0);
        } else {
            process->kill();
            process->waitForFinished();
        }
    }
    QVERIFY(!QDir(QDir(folders.install()).filePath(QStringLiteral("1"))).exists());
    QVERIFY(!QDir(QDir(folders.install()).filePath(QStringLiteral("2"))).exists());
}

void tst_TallyhubStart::aJobCutOffByAKillIsFoundAtTheNextStart()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    Com2Line com2;
    QVERIFY(com2.isMapped());
    const QByteArray &wire = com2.wire;
    // At 300 baud the file is on the line for a hundred seconds: the program is killed while
    // it sends it.
    writeDirectDevice(folders, 300);
    makeJob(folders.install(), 5, "\x01Z00\x02" "AA" + QByteArray(3000, 'x') + "\x04");
    const QString file = QDir(folders.install()).filePath(QStringLiteral("5/message.qvt"));
    const QString resubmit = QDir(folders.install()).filePath(QStringLiteral("resubmit.ini"));

    const auto killed = startTallyhub({QStringLiteral("5 \"Main St\" \"Direct\" \"555-1234\" 0 0 0 0 0")});
    QTRY_VERIFY_WITH_TIMEOUT(wire.size() > 20, 20000);
    killed->kill();
    QVERIFY(killed->waitForFinished());
    QVERIFY(QFile::exists(file));
    QVERIFY(!QFile::exists(resubmit));

    // The next start lists the job as failed, with its settings, and sends nothing by itself.
    const qsizetype before = wire.size();
    const auto next = startTallyhub({});
    const auto recorded = [&resubmit] {
        QFile ini(resubmit);
        const QByteArray text = ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
        return text.contains("Resub1=5") && text.contains("[5]") && text.contains("Site Name=Main St")
               && text.contains("Driver Name=Direct") && text.contains("Phone Number=555-1234");
    };
    QTRY_VERIFY_WITH_TIMEOUT(recorded(), 20000);
    QTest::qWait(200);
    next->kill();
    QVERIFY(next->waitForFinished());
    QCOMPARE(wire.size(), before);
    QVERIFY(QFile::exists(file));
}

QTEST_MAIN(tst_TallyhubStart)
#include "tst_TallyhubStart.moc"
