#include "EngineBench.h"

#include "tallyhub/engine/SignChannel.h"
#include "tallyhub/engine/SignFrames.h"
#include "tallyhub/queue/TallyhubOptions.h"

#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"

#include <QFileInfo>

#include <sys/stat.h>

using namespace tallyhub_engine_tests;
using Field = tallyhub::EngineView::Field;

class tst_JobSendEngine : public QObject {
    Q_OBJECT
private slots:
    void aSerialJobGoesOutFileByFileAndIsFinished();
    void aLongInstallPathWorks();
    void theSignChecksFrameEachFileAndTheJob();
    void twoJobsForTwoSitesGoOneAfterTheOther();
    void aJobOutsideItsWindowWaitsAndRetries();
    void removingTheActiveJobStopsAfterTheChunk();
    void anUnopenableFileIsPassedOverOnce_data();
    void anUnopenableFileIsPassedOverOnce();
    void aJobFileThatIsNoRegularFileIsRefused_data();
    void aJobFileThatIsNoRegularFileIsRefused();
    void aPortThatWillNotOpenDropsTheJob_data();
    void aPortThatWillNotOpenDropsTheJob();
    void aLinkThatCannotBeOpenedDropsTheJobForResubmission();
    void aModemJobDialsThenSends();
    void aBusyModemSendsNothingAndRecordsTheJob();
    void aLostCarrierEndsTheJobAndKeepsWhatIsLeft();
    void withoutTheFaultProgramTheStatusLineTellsOfTheFailure();
    void aWirelessDeviceGetsPackets_data();
    void aWirelessDeviceGetsPackets();
    void aJobHandedOverWhileSendingQueuesBehind();
    void theProgramEndsWhenIdleUnlessJobsWereRemoved_data();
    void theProgramEndsWhenIdleUnlessJobsWereRemoved();
};

void tst_JobSendEngine::aSerialJobGoesOutFileByFileAndIsFinished()
{
    EngineBench bench;
    const QByteArray config = jobFile("config", 30);
    // Picture data hold NUL bytes: every byte of a chunk goes out, not just those before them.
    QByteArray picture = jobFile("picture", 5000);
    picture[100] = '\0';
    picture[4200] = '\0';
    const QByteArray text = jobFile("text", 50);
    const QByteArray receipt = jobFile("tune", 12);
    bench.writeFile(7, u"receipt.bp"_qs, receipt);
    bench.queue(7, "Acme", "Serial", "555",
                {{u"Hello.qvt"_qs, text}, {u"config.tbl"_qs, config}, {u"00000001.qvg"_qs, picture}});
    QCOMPARE(bench.document->queue().size(), 3);

    const QByteArray expected = EngineBench::nuls() + config + EngineBench::nuls() + picture + EngineBench::nuls()
                                + text + EngineBench::nuls() + receipt;
    QVERIFY(bench.runUntilIdle(expected.size()));
    QCOMPARE(bench.filesOnWire(), expected);
    // The signs' clocks are set after the job's last file, before its receipt tone.
    const QByteArray clock = tallyhub::SignFrames::clockPacket("\x01Z00\x02", false, 0, bench.clock.now());
    QCOMPARE(bench.wire, EngineBench::nuls() + config + EngineBench::nuls() + picture + EngineBench::nuls() + text
                             + EngineBench::nuls() + clock + EngineBench::nuls() + receipt);
    // One port for the whole job.
    QCOMPARE(bench.slaveOpenings, 1);
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.view.lines.isEmpty());
    QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t555\r\n" + EngineBench::headings()
                              + "config.tbl\t30\tOK\r\n00000001.qvg\t5000\tOK\r\n"
                                "Hello.qvt\t50\tOK\r\n"
                              + EngineBench::jobTimes());
    QVERIFY(bench.resubmitIni().isEmpty());
    QVERIFY(bench.programs.programs().isEmpty());
    QVERIFY(bench.prompter.messages.isEmpty());
    QCOMPARE(bench.view.statuses.last(), u"Idle"_qs);
    QVERIFY(bench.view.statuses.contains(u"Sending . . ."_qs));
    for (const std::pair<Field, QString> &shown :
         QList<std::pair<Field, QString>>{{Field::JobNumber, u"7"_qs}, {Field::File, u"config.tbl"_qs},
                                          {Field::FileSize, u"30"_qs}, {Field::File, u"Hello.qvt"_qs},
                                          {Field::BytesSent, u"5000"_qs}, {Field::PercentComplete, u"100%"_qs},
                                          {Field::ElapsedTime, u"0:00:00"_qs}})
        QVERIFY2(bench.view.shown.contains(shown), qPrintable(shown.second));
    QCOMPARE(bench.view.field(Field::File), QString());
    QCOMPARE(bench.view.field(Field::BytesSent), QString());
    QVERIFY(!bench.state.sendingState);
    QVERIFY(!bench.state.retryPendingState);
    QCOMPARE(bench.view.sendingChanges, 2);
}

// Records the engine's calls and answers as a sign would that found a problem in one file.
class RecordingChecks final : public tallyhub::SignChecks {
public:
    QStringList calls;
    QString faultyFile;
    void shiftRunTimes(const tallyhub::JobEntry &entry, const QString &) override
    {
        calls.append(u"shift "_qs + entry.fileName);
    }
    void clearSignErrors(const tallyhub::JobEntry &entry, QByteArrayView, tallyhub::SignChannel &channel) override
    {
        calls.append(u"clear "_qs + entry.fileName);
        channel.writeFrame("CLR");
    }
    bool checkSignErrors(const tallyhub::JobEntry &entry, const QByteArray &jobHeader, bool,
                         tallyhub::SignChannel &) override
    {
        calls.append(u"check "_qs + entry.fileName + u' ' + QString::fromLatin1(jobHeader.toHex()));
        return entry.fileName == faultyFile;
    }
    void clearSignErrorsOf(const QList<QByteArray> &, protocol::PacketForm, tallyhub::SignChannel &) override {}
    void reportErrorStatus(const tallyhub::JobEntry &, QByteArrayView, quint8) override {}
    void logFileStatus(const tallyhub::JobEntry &, QByteArrayView, bool) override {}
    void sendClockFrames(const tallyhub::JobEntry &entry, const QByteArray &, tallyhub::SignChannel &channel) override
    {
        calls.append(u"clock "_qs + entry.fileName);
        channel.writeFrame("CLOCK");
    }
};

void tst_JobSendEngine::theSignChecksFrameEachFileAndTheJob()
{
    EngineBench bench;
    RecordingChecks checks;
    checks.faultyFile = u"b.qvt"_qs;
    bench.engine->setSignChecks(checks);
    const QByteArray a = jobFile("a");
    const QByteArray b = jobFile("b");
    bench.writeFile(7, u"a.qvt"_qs, a);
    bench.writeFile(7, u"b.qvt"_qs, b);
    bench.document->QueueJobFromCommandLine("7 \"Acme\" \"Serial\" \"555\" 1 0 0 0 0");

    const QByteArray nuls = EngineBench::nuls();
    const QByteArray expected = nuls + "CLR" + nuls + a + nuls + "CLR" + nuls + b + nuls + "CLOCK";
    QVERIFY(bench.runUntilIdle(expected.size()));
    QCOMPARE(bench.wire, expected);
    const QString header = QString::fromLatin1(QByteArray("\x01Z00\x02").toHex());
    // The run times are shifted once per job, before its first file.
    QCOMPARE(checks.calls, (QStringList{u"shift a.qvt"_qs, u"clear a.qvt"_qs, u"check a.qvt "_qs + header,
                                        u"clear b.qvt"_qs, u"check b.qvt "_qs + header, u"clock b.qvt"_qs}));
    // The file the sign found fault with stays, and the job is recorded.
    QVERIFY(!QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"a.qvt"_qs)));
    QVERIFY(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"b.qvt"_qs)));
    QVERIFY(bench.resubmitIni().contains("[7]"));
    QCOMPARE(bench.programs.programs(), QStringList{u"faultpane"_qs});
}

void tst_JobSendEngine::aLongInstallPathWorks()
{
    const QString deep = QString(100, u'd') + u'/' + QString(100, u'e') + u'/' + QString(100, u'f');
    EngineBench bench(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)), deep);
    QVERIFY(bench.install.size() > 300);
    const QString workingFolder = QDir::currentPath();
    const QByteArray file = jobFile("deep");
    bench.writeFile(7, u"receipt.bp"_qs, jobFile("tune", 12));
    bench.queue(7, "Acme", "Serial", "555", {{u"a.qvt"_qs, file}});
    const QByteArray expected = EngineBench::nuls() + file + EngineBench::nuls() + jobFile("tune", 12);
    QVERIFY(bench.runUntilIdle(expected.size()));
    QCOMPARE(bench.filesOnWire(), expected);
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
    QVERIFY(bench.log().startsWith("Site:\tAcme"));
    // The program's own working folder is never changed.
    QCOMPARE(QDir::currentPath(), workingFolder);
}

void tst_JobSendEngine::twoJobsForTwoSitesGoOneAfterTheOther()
{
    EngineBench bench;
    const QByteArray first = jobFile("first");
    const QByteArray second = "\x01Z07\x02" "Asecond\x04";
    bench.queue(7, "Acme", "Serial", "555", {{u"a.qvt"_qs, first}});
    bench.queue(8, "Bolt", "Serial", "777", {{u"b.qvt"_qs, second}});
    const QByteArray expected = EngineBench::nuls() + first + EngineBench::nuls() + second;
    QVERIFY(bench.runUntilIdle(expected.size()));
    QCOMPARE(bench.filesOnWire(), expected);
    QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t555\r\n" + EngineBench::headings() + "a.qvt\t40\tOK\r\n"
                              + EngineBench::jobTimes() + "Site:\tBolt\r\nPhone:\t777\r\n" + EngineBench::headings()
                              + "b.qvt\t" + QByteArray::number(second.size()) + "\tOK\r\n"
                              + EngineBench::jobTimes());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
    QVERIFY(!QFileInfo::exists(bench.jobFolder(8)));
}

void tst_JobSendEngine::aJobOutsideItsWindowWaitsAndRetries()
{
    EngineBench bench(QDateTime(QDate(2026, 5, 1), QTime(8, 57, 30)));
    const QByteArray day = jobFile("day");
    const QByteArray any = jobFile("any");
    bench.queue(7, "Acme", "Serial", "555", {{u"day.qvt"_qs, day}}, "9 17 0");
    bench.queue(8, "Bolt", "Serial", "777", {{u"any.qvt"_qs, any}}, "0 0 0");

    // The first run sends the later job and leaves the other waiting.
    QVERIFY(bench.runUntilIdle(EngineBench::nuls().size() + any.size()));
    QCOMPARE(bench.filesOnWire(), EngineBench::nuls() + any);
    QVERIFY(bench.state.retryPendingState);
    QCOMPARE(bench.document->queue().size(), 1);
    QCOMPARE(bench.view.lines, QList<QByteArray>{"7\tAcme\t555"});

    // Retries come every minute; at 9:00 the job goes.
    const QByteArray expected = EngineBench::nuls() + any + EngineBench::nuls() + day;
    QVERIFY(QTest::qWaitFor([&] { return bench.filesOnWire().size() >= expected.size() && !bench.state.sendingState; },
                            60000));
    QVERIFY(bench.lineQuiet());
    QCOMPARE(bench.filesOnWire(), expected);
    QVERIFY(bench.clock.now().time() >= QTime(9, 0));
    QVERIFY(bench.clock.now().time() < QTime(9, 1));
    QVERIFY(!bench.state.retryPendingState);
    QVERIFY(bench.document->queue().isEmpty());
    // Each queued job posted a run (the second found only the waiting job); then retries at
    // about 8:58:30 and 8:59:30 found it waiting, and the one at 9:00:30 sent it.
    QCOMPARE(bench.view.sendingChanges, 2 * 5);
}

void tst_JobSendEngine::removingTheActiveJobStopsAfterTheChunk()
{
    EngineBench bench;
    // The TX delay lets the chunk's time on the line pass, so the user's click comes in.
    bench.settings.setOption("Settings", "EnableTxDelay", 1);
    const QByteArray big = jobFile("big", 3 * 4096 + 10);
    bench.writeFile(7, u"receipt.bp"_qs, jobFile("tune", 12));
    bench.queue(7, "Acme", "Serial", "555", {{u"big.qvt"_qs, big}, {u"zzzzzzzz.qv"_qs, jobFile("counter")}});
    bool removed = false;
    bench.onWire = [&] {
        if (removed || bench.wire.size() < EngineBench::nuls().size() + 1)
            return;
        removed = true;
        bench.view.selected = {0};
        bench.document->removeConfirmed();
    };
    QVERIFY(bench.runUntilIdle());
    QVERIFY(removed);
    QTest::qWait(50);
    QCOMPARE(bench.filesOnWire(), EngineBench::nuls() + big.first(4096));
    QVERIFY(bench.view.statuses.contains(u"Terminating . . ."_qs));
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.view.lines.isEmpty());
    QVERIFY(bench.programs.programs().isEmpty());
    QVERIFY(bench.resubmitIni().isEmpty());
    QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t555\r\n" + EngineBench::headings() + "big.qvt\t"
                              + QByteArray::number(big.size()) + "\tOK\r\nJob Terminated By User"
                              + EngineBench::jobTimes());
}

void tst_JobSendEngine::anUnopenableFileIsPassedOverOnce_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("jobRecorded");
    QTest::newRow("a file in the middle") << u"b.qvt"_qs << false;
    QTest::newRow("the last file") << u"c.qvt"_qs << true;
}

void tst_JobSendEngine::anUnopenableFileIsPassedOverOnce()
{
    QFETCH(QString, missing);
    QFETCH(bool, jobRecorded);
    EngineBench bench;
    QMap<QString, QByteArray> files{{u"a.qvt"_qs, jobFile("a")}, {u"b.qvt"_qs, jobFile("b")}, {u"c.qvt"_qs, jobFile("c")}};
    bench.queue(7, "Acme", "Serial", "555", {{u"a.qvt"_qs, files[u"a.qvt"_qs]}, {u"b.qvt"_qs, files[u"b.qvt"_qs]},
                                             {u"c.qvt"_qs, files[u"c.qvt"_qs]}});
    QVERIFY(QFile::remove(QDir(bench.jobFolder(7)).filePath(missing)));
    files.remove(missing);
    // A file the job leaves behind keeps its folder when the last file is the missing one.
    if (jobRecorded)
        bench.writeFile(7, u"receipt.bp"_qs, jobFile("tune", 12));

    QByteArray expected;
    for (const QByteArray &file : std::as_const(files))
        expected += EngineBench::nuls() + file;
    QVERIFY(bench.runUntilIdle(expected.size()));
    QCOMPARE(bench.filesOnWire(), expected);
    // Logged, not asked: nobody need be there while jobs are sent.
    QVERIFY(bench.prompter.messages.isEmpty());
    const QByteArray path = QDir::toNativeSeparators(QDir(bench.jobFolder(7)).filePath(missing)).toLocal8Bit();
    QVERIFY(bench.log().contains(missing.toLatin1() + "\t40\tUnable to open " + path + ". File not found.\r\n"));
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.view.lines.isEmpty());
    QCOMPARE(QFileInfo::exists(bench.jobFolder(7)), jobRecorded);
    QCOMPARE(bench.resubmitIni().contains("[7]"), jobRecorded);
    QCOMPARE(bench.programs.programs(), jobRecorded ? QStringList{u"faultpane"_qs} : QStringList());
}

void tst_JobSendEngine::aJobFileThatIsNoRegularFileIsRefused_data()
{
    QTest::addColumn<QString>("target"); // what stands in the file's place: empty for a FIFO, else a link to it
    QTest::newRow("a FIFO") << QString();
    QTest::newRow("a link to /dev/zero") << u"/dev/zero"_qs;
    QTest::newRow("a link to a file outside the job") << u"elsewhere.qvt"_qs;
}

void tst_JobSendEngine::aJobFileThatIsNoRegularFileIsRefused()
{
    QFETCH(QString, target);
    EngineBench bench;
    const QByteArray a = jobFile("a");
    const QByteArray c = jobFile("c");
    bench.queue(7, "Acme", "Serial", "555", {{u"a.qvt"_qs, a}, {u"b.qvt"_qs, jobFile("b")}, {u"c.qvt"_qs, c}});
    // Put in the file's place after the job was queued.
    const QString path = QDir(bench.jobFolder(7)).filePath(u"b.qvt"_qs);
    QVERIFY(QFile::remove(path));
    if (target.isEmpty()) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        if (!target.startsWith(u'/')) {
            target = QDir(bench.folders.install()).filePath(target);
            QFile elsewhere(target);
            QVERIFY(elsewhere.open(QIODevice::WriteOnly));
            QVERIFY(elsewhere.write(jobFile("b")) > 0);
        }
        QVERIFY(QFile::link(target, path));
    }

    const QByteArray expected = EngineBench::nuls() + a + EngineBench::nuls() + c;
    QVERIFY(bench.runUntilIdle(expected.size()));
    QCOMPARE(bench.filesOnWire(), expected);
    QVERIFY(bench.prompter.messages.isEmpty());
    const QByteArray shown = QDir::toNativeSeparators(path).toLocal8Bit();
    QVERIFY(bench.log().contains("b.qvt\t40\tUnable to open " + shown + ". Path/File access error.\r\n"));
    // What stands in its place is left, and the job with it, for the user to see to.
    QVERIFY(bench.resubmitIni().contains("Resub1=7"));
}

void tst_JobSendEngine::aPortThatWillNotOpenDropsTheJob_data()
{
    QTest::addColumn<QList<platform::Prompter::Answer>>("answers");
    using A = platform::Prompter::Answer;
    QTest::newRow("Abort") << QList<A>{A::Abort};
    QTest::newRow("Ignore") << QList<A>{A::Ignore};
    QTest::newRow("Retry, then Abort") << QList<A>{A::Retry, A::Abort};
}

void tst_JobSendEngine::aPortThatWillNotOpenDropsTheJob()
{
    QFETCH(QList<platform::Prompter::Answer>, answers);
    EngineBench bench;
    bench.writeVenuebook("[Serial]\r\nPort=COM2\r\nData Format=8N1\r\n[Broken]\r\nPort=COM3\r\nData Format=8N1\r\n");
    QVERIFY(fixtures::mapComPort(3, QDir(bench.folders.install()).filePath(u"no-such-device"_qs)));
    for (const auto answer : answers)
        bench.prompter.answers.enqueue(answer);
    const QByteArray next = jobFile("next");
    bench.queue(7, "Acme", "Broken", "555", {{u"a.qvt"_qs, jobFile("a")}});
    bench.queue(8, "Bolt", "Serial", "777", {{u"b.qvt"_qs, next}});

    QVERIFY(bench.runUntilIdle(EngineBench::nuls().size() + next.size()));
    QCOMPARE(bench.filesOnWire(), EngineBench::nuls() + next);
    QCOMPARE(bench.prompter.messages.size(), answers.size());
    for (const auto &shown : std::as_const(bench.prompter.messages)) {
        QCOMPARE(shown.text, u"Port COM3 is not available..."_qs);
        QCOMPARE(shown.buttons, platform::Prompter::Buttons::AbortRetryIgnore);
    }
    QCOMPARE(bench.view.portErrors, QList<int>{3});
    QVERIFY(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"a.qvt"_qs)));
    QVERIFY(bench.resubmitIni().contains("[7]"));
    QVERIFY(!bench.resubmitIni().contains("[8]"));
    QCOMPARE(bench.programs.programs(), QStringList{u"faultpane"_qs});
    QVERIFY(bench.view.lines.isEmpty());
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.log().startsWith("Site:\tAcme\r\nPhone:\t555\r\n" + EngineBench::jobTimes() + "Site:\tBolt"));
}

void tst_JobSendEngine::aLinkThatCannotBeOpenedDropsTheJobForResubmission()
{
    EngineBench bench;
    bench.networkLinks = [](const tallyhub::JobEntry &entry, QString &failure) {
        failure = entry.tcpip != 0 ? u"Failed to create socket. Error = 61"_qs : QString();
        return std::unique_ptr<tallyhub::SignLink>();
    };
    bench.writeVenuebook("[Network]\r\nTCPIP=1\r\nIPPort=3005\r\n");
    bench.queue(7, "Acme", "Network", "10.0.0.5", {{u"a.qvt"_qs, jobFile("a")}});
    QVERIFY(bench.runUntilIdle());
    QVERIFY(bench.wire.isEmpty());
    QCOMPARE(bench.prompter.messages.size(), 1);
    QCOMPARE(bench.prompter.messages.first().text, u"Failed to create socket. Error = 61"_qs);
    QVERIFY(bench.resubmitIni().contains("[7]"));
    QVERIFY(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"a.qvt"_qs)));
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.view.lines.isEmpty());
}

void tst_JobSendEngine::aModemJobDialsThenSends()
{
    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    fixtures::FakeModem modem(&sign);
    QVERIFY(modem.start());
    QVERIFY(fixtures::mapComPort(4, modem.path()));
    bench.writeVenuebook("[Dialup]\r\nPort=COM4\r\nData Format=8N1\r\nModem=1\r\nDial Prefix=9,\r\n");
    const QByteArray a = jobFile("a");
    const QByteArray b = jobFile("b");
    bench.queue(7, "Acme", "Dialup", "5551234", {{u"a.qvt"_qs, a}, {u"b.qvt"_qs, b}});
    QVERIFY(bench.runUntilIdle());
    QVERIFY(QTest::qWaitFor([&] { return sign.receivedBytes().size() >= 2 * (20 + a.size()); }, 10000));
    QVERIFY(sign.receivedBytes().startsWith(EngineBench::nuls() + a + EngineBench::nuls() + b));
    QCOMPARE(modem.lastDial(), QByteArray("T9,5551234"));
    QVERIFY(QTest::qWaitFor([&] { return modem.hangUps() == 1; }, 10000));
    QVERIFY(bench.view.statuses.contains(u"Dialing 5551234 . . ."_qs));
    QVERIFY(bench.view.statuses.contains(u"Disconnecting Modem . . ."_qs));
    QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t5551234\r\n" + EngineBench::headings()
                              + "Status:\tConnected\r\na.qvt\t40\tOK\r\nb.qvt\t40\tOK\r\n"
                              + EngineBench::jobTimes());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
}

void tst_JobSendEngine::aBusyModemSendsNothingAndRecordsTheJob()
{
    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    fixtures::FakeModem modem(&sign);
    QVERIFY(modem.start());
    modem.setDialResult("BUSY");
    QVERIFY(fixtures::mapComPort(4, modem.path()));
    bench.writeVenuebook("[Dialup]\r\nPort=COM4\r\nData Format=8N1\r\nModem=1\r\n");
    bench.queue(7, "Acme", "Dialup", "5551234", {{u"a.qvt"_qs, jobFile("a")}, {u"b.qvt"_qs, jobFile("b")}});
    QVERIFY(bench.runUntilIdle());
    QVERIFY(sign.receivedBytes().isEmpty());
    QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t5551234\r\n" + EngineBench::headings() + "Status:\tBusy\r\n"
                              + EngineBench::jobTimes());
    QVERIFY(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"a.qvt"_qs)));
    QVERIFY(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"b.qvt"_qs)));
    QVERIFY(bench.resubmitIni().contains("[7]"));
    QCOMPARE(bench.programs.programs(), QStringList{u"faultpane"_qs});
    QVERIFY(bench.document->queue().isEmpty());
    // The job was dialled once and not hung up.
    QCOMPARE(std::count_if(modem.commands().cbegin(), modem.commands().cend(),
                           [](const QByteArray &command) { return command.startsWith("ATD"); }),
             1);
}

void tst_JobSendEngine::aLostCarrierEndsTheJobAndKeepsWhatIsLeft()
{
    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    fixtures::FakeModem modem(&sign);
    QVERIFY(modem.start());
    QVERIFY(fixtures::mapComPort(4, modem.path()));
    bench.writeVenuebook("[Dialup]\r\nPort=COM4\r\nData Format=8N1\r\nModem=1\r\n");
    // The call is lost in the second of the first file's three chunks.
    modem.dropCarrierAfter(6000);
    const QByteArray a = jobFile("a", 10000);
    bench.writeFile(7, u"receipt.bp"_qs, jobFile("tune", 12));
    bench.queue(7, "Acme", "Dialup", "5551234", {{u"a.qvt"_qs, a}, {u"b.qvt"_qs, jobFile("b")}});
    QVERIFY(bench.runUntilIdle());

    // Nothing more went into the dead line: no further file, no clock frames, no tone.
    QCOMPARE(sign.receivedBytes(), (EngineBench::nuls() + a).left(6000));
    const QDir folder(bench.jobFolder(7));
    for (const QString &name : {u"a.qvt"_qs, u"b.qvt"_qs, u"receipt.bp"_qs})
        QVERIFY2(QFileInfo::exists(folder.filePath(name)), qPrintable(name));
    QVERIFY(bench.resubmitIni().contains("Resub1=7"));
    QCOMPARE(bench.programs.programs(), QStringList{u"faultpane"_qs});
    QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t5551234\r\n" + EngineBench::headings()
                              + "Status:\tConnected\r\na.qvt\t10000\tNo carrier\r\n" + EngineBench::jobTimes());
    // The modem is still told to hang up.
    QVERIFY(std::any_of(modem.commands().cbegin(), modem.commands().cend(),
                        [](const QByteArray &command) { return command.contains("ATH"); }));
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.prompter.messages.isEmpty());
}

void tst_JobSendEngine::withoutTheFaultProgramTheStatusLineTellsOfTheFailure()
{
    EngineBench bench;
    bench.programs.refuseAll(u"faultpane is not there"_qs);
    RecordingChecks checks;
    checks.faultyFile = u"a.qvt"_qs;
    bench.engine->setSignChecks(checks);
    bench.queue(7, "Acme", "Serial", "555", {{u"a.qvt"_qs, jobFile("a")}});
    QVERIFY(bench.runUntilIdle());
    QCOMPARE(bench.programs.programs(), QStringList{u"faultpane"_qs});
    QCOMPARE(bench.view.status(), QString::fromLatin1(tallyhub::JobSendEngine::LastJobFailed));

    // Until the next job starts.
    bench.queue(8, "Bolt", "Serial", "777", {{u"b.qvt"_qs, jobFile("b")}});
    QVERIFY(bench.runUntilIdle());
    QCOMPARE(bench.view.status(), u"Idle"_qs);
}

void tst_JobSendEngine::aWirelessDeviceGetsPackets_data()
{
    QTest::addColumn<int>("packetNulls");
    QTest::addColumn<QList<int>>("packets"); // data bytes of each packet
    QTest::newRow("no NULs") << 0 << QList<int>{50, 50, 20};
    QTest::newRow("20 NULs in the first packet") << 1 << QList<int>{30, 50, 40};
}

void tst_JobSendEngine::aWirelessDeviceGetsPackets()
{
    QFETCH(int, packetNulls);
    QFETCH(QList<int>, packets);
    EngineBench bench;
    bench.writeVenuebook("[Pager]\r\nPort=COM2\r\nData Format=8N1\r\nWireless=1\r\nPacketSize=50\r\nPacketDelay=2\r\n"
                         "Pager Header=<H [CAP CODE]>\r\nPager Trailer=<T>\r\nPacketNulls="
                         + QByteArray::number(packetNulls) + "\r\n");
    const QByteArray file = jobFile("page", 120);
    bench.queue(7, "Acme", "Pager", "1234", {{u"p.qvt"_qs, file}});
    QByteArray expected;
    qsizetype at = 0;
    for (const int size : packets) {
        expected += "<H 1234>";
        if (at == 0 && packetNulls)
            expected += EngineBench::nuls();
        expected += file.mid(at, size) + "<T>";
        at += size;
    }
    QVERIFY(bench.runUntilIdle(expected.size()));
    QCOMPARE(bench.filesOnWire().left(expected.size()), expected);
    // The clock packet follows in a packet of its own.
    const QByteArray rest = bench.wire.sliced(expected.size());
    QVERIFY2(rest.startsWith("<H 1234>") && rest.contains("\x01Z00\x02" "E'S") && rest.endsWith("\x04<T>"),
             rest.toHex().constData());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
}

void tst_JobSendEngine::aJobHandedOverWhileSendingQueuesBehind()
{
    EngineBench bench;
    bench.settings.setOption("Settings", "EnableTxDelay", 1);
    const QByteArray first = jobFile("first", 5000);
    const QByteArray second = jobFile("second");
    bench.queue(7, "Acme", "Serial", "555", {{u"a.qvt"_qs, first}});
    bool handedOver = false;
    bench.onWire = [&] {
        if (handedOver)
            return;
        handedOver = true;
        bench.queue(8, "Bolt", "Serial", "777", {{u"b.qvt"_qs, second}});
    };
    const QByteArray expected = EngineBench::nuls() + first + EngineBench::nuls() + second;
    QVERIFY(bench.runUntilIdle(expected.size()));
    QVERIFY(handedOver);
    QCOMPARE(bench.filesOnWire(), expected);
    // One run served both.
    QCOMPARE(bench.view.sendingChanges, 2);
    QVERIFY(bench.document->queue().isEmpty());
}

void tst_JobSendEngine::theProgramEndsWhenIdleUnlessJobsWereRemoved_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("exitWhenIdle");
    QTest::addColumn<int>("exits");
    QTest::newRow("minimised") << true << false << false << 1;
    QTest::newRow("minimised after a removal") << true << true << false << 0;
    QTest::newRow("shown") << false << false << false << 0;
    QTest::newRow("closed with jobs queued") << false << true << true << 1;
}

void tst_JobSendEngine::theProgramEndsWhenIdleUnlessJobsWereRemoved()
{
    QFETCH(bool, minimised);
    QFETCH(bool, removed);
    QFETCH(bool, exitWhenIdle);
    QFETCH(int, exits);
    EngineBench bench;
    bench.view.minimised = minimised;
    bench.state.keepRunningState = removed;
    bench.state.exitWhenIdleState = exitWhenIdle;
    bench.queue(7, "Acme", "Serial", "555", {{u"a.qvt"_qs, jobFile("a")}});
    QVERIFY(bench.runUntilIdle(EngineBench::nuls().size() + 40));
    QCOMPARE(bench.view.exits, exits);
    QVERIFY(!bench.state.keepRunningState);
}

QTEST_GUILESS_MAIN(tst_JobSendEngine)
#include "tst_JobSendEngine.moc"
