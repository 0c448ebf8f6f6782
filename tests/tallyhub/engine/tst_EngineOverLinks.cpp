#include "EngineBench.h"

#include "tallyhub/log/ErrorLog.h"
#include "tallyhub/transport/NetworkLinkOpener.h"

#include "platform/ProfileFile.h"

#include "tests/fixtures/FakeSign.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace tallyhub_engine_tests;
using Ack = fixtures::FakeSign::Acknowledgement;

namespace {

constexpr char Text[] = "Hello world";

// A text file "A" for the signs of `groups` ("Z01,Z02") in the raw or the bracket form.
QByteArray signFile(const QByteArray &groups, bool bracket, const QByteArray &text = Text)
{
    if (bracket)
        return "]!" + groups + "]\"AA" + text + "]$";
    return "\x01" + groups + "\x02" "AA" + text + "\x04";
}

// A sign's own frame ("E4", "F*") to one group.
QByteArray frame(const QByteArray &group, const QByteArray &command, bool bracket)
{
    if (bracket)
        return "]!" + group + "]\"" + command + "]$";
    return "\x01" + group + "\x02" + command + "\x04";
}

QByteArray nuls(int count = tallyhub::JobSendEngine::PreambleNuls)
{
    return QByteArray(count, '\0');
}

// The links the engine opens for itself outside the tests: real sockets, device files, `lp`.
void useRealLinks(EngineBench &bench)
{
    bench.networkLinks = [&bench](const tallyhub::JobEntry &entry, QString &failure) {
        return tallyhub::openNetworkLink(entry, {bench.clock, bench.prompter}, failure);
    };
}

// The fake sign behind device "Network" (TCP/IP on loopback) or "Signs" (its pseudo-terminal
// as COM3), Venuebook.ini holding `settings` and that device; the job's address, or empty
// when the sign could not be reached.
QByteArray connectSigns(EngineBench &bench, fixtures::FakeSign &sign, bool tcp, const QByteArray &settings)
{
    if (tcp) {
        if (!sign.startTcp())
            return {};
        useRealLinks(bench);
        bench.writeVenuebook(settings + "[Network]\r\nTCPIP=1\r\nIPPort=" + QByteArray::number(sign.tcpPort())
                             + "\r\n");
        return "127.0.0.1";
    }
    if (!sign.startPty() || !fixtures::mapComPort(3, sign.ptyPath()))
        return {};
    bench.writeVenuebook(settings + "[Signs]\r\nPort=COM3\r\nBaud Rate=9600\r\nData Format=8N1\r\n");
    return "555";
}

const char *deviceOf(bool tcp)
{
    return tcp ? "Network" : "Signs";
}

// One file as job 7, queued by its command line with the error check and compression items.
void queueJob(EngineBench &bench, const QByteArray &device, const QByteArray &address,
              const QList<std::pair<QString, QByteArray>> &files, bool errorCheck, bool compress)
{
    for (const auto &[name, contents] : files)
        bench.writeFile(7, name, contents);
    bench.document->QueueJobFromCommandLine("7 \"Acme\" \"" + device + "\" \"" + address + "\" "
                                            + (errorCheck ? "1 " : "0 ") + (compress ? "1 " : "0 ") + "0 0 0");
}

QByteArray jobStart(const QByteArray &address)
{
    return "Site:\tAcme\r\nPhone:\t" + address + "\r\n" + EngineBench::headings();
}

QByteArray statusLine(const QString &name, qsizetype size, const QByteArray &status)
{
    return name.toLatin1() + '\t' + QByteArray::number(size) + '\t' + status + "\r\n";
}

// The clock packet after a job, as the sign read it: time format, time, weekday, date.
void verifyClockPacket(const fixtures::ReceivedPacket &packet, const QList<QByteArray> &groups)
{
    QCOMPARE(packet.groups, groups);
    QVERIFY(packet.wellFormed);
    QVERIFY(packet.checksumsOk());
    QCOMPARE(packet.commands.size(), 4);
    QCOMPARE(packet.commands.at(0).text, QByteArray("E'S"));
    // The bench starts at 10:00 on Friday 1 May 2026 and the job takes seconds.
    QVERIFY2(packet.commands.at(1).text.startsWith("E 10"), packet.commands.at(1).text.constData());
    QCOMPARE(packet.commands.at(1).text.size(), 6);
    QCOMPARE(packet.commands.at(2).text, QByteArray("E&6"));
    QCOMPARE(packet.commands.at(3).text, QByteArray("E;050126"));
    QVERIFY(packet.commands.at(0).hasChecksum);
    QVERIFY(!packet.commands.at(3).hasChecksum);
}

int countOf(const QList<fixtures::ReceivedPacket> &packets, const QByteArray &command)
{
    return int(std::count_if(packets.cbegin(), packets.cend(),
                             [&](const fixtures::ReceivedPacket &packet) { return packet.command() == command; }));
}

// Lets the fake sign's side of a link run while the code under test waits without events (a
// USB read polls its pipe with pauses of the clock only): every few milliseconds of the clock.
class SignSidePump {
public:
    explicit SignSidePump(EngineBench &bench) : m_timer(bench.clock.createTimer())
    {
        QObject::connect(m_timer.get(), &platform::ClockTimer::timeout, [&bench] {
            // The bench's own driver must not move the clock from inside a move of the clock.
            const bool blocked = bench.driver.blockSignals(true);
            QCoreApplication::processEvents();
            bench.driver.blockSignals(blocked);
        });
        m_timer->start(10);
    }

private:
    std::unique_ptr<platform::ClockTimer> m_timer;
};

} // namespace

class tst_EngineOverLinks : public QObject {
    Q_OBJECT
private slots:
    void eachFileIsCheckedAtEverySign_data();
    void eachFileIsCheckedAtEverySign();
    void compressedFilesAreAcknowledged_data();
    void compressedFilesAreAcknowledged();
    void theStatusIsReadOnceTheLineHasDrained_data();
    void theStatusIsReadOnceTheLineHasDrained();
    void aResubmittedCompressedJobSendsItsJobFilesOnly_data();
    void aResubmittedCompressedJobSendsItsJobFilesOnly();
    void aSignThatIsOffEndsItsJobWithTheSocketError();
    void broadcastWithAcknowledgementIsRefused_data();
    void broadcastWithAcknowledgementIsRefused();
    void aUsbDeviceGetsTheFileAndAnswersThroughItsPipe();
    void aPrinterPortGetsTheBytesRaw();
    void aPrintQueueGetsTheBytesAsARawJob();
};

void tst_EngineOverLinks::eachFileIsCheckedAtEverySign_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<bool>("bracket");
    // The status each sign reports once the file is in; -1: clean, -2: it answers nothing.
    QTest::addColumn<int>("status01");
    QTest::addColumn<int>("status02");
    QTest::addColumn<QByteArray>("logged");

    const QByteArray checksum = "02:Serial checksum error.  ";
    for (const bool tcp : {true, false}) {
        const bool bracket = tcp;
        const char *link = tcp ? "TCP/IP, bracket form: " : "serial, raw form: ";
        QTest::addRow("%sboth clean", link) << tcp << bracket << -1 << -1 << QByteArray("OK");
        QTest::addRow("%schecksum error at 02", link) << tcp << bracket << -1 << 0x10 << checksum;
        // As a sign sends it, with the bit 0x40 set: a printable byte in every form.
        QTest::addRow("%schecksum error at 02, bit 0x40 set", link) << tcp << bracket << -1 << 0x50 << checksum;
        QTest::addRow("%s02 silent", link) << tcp << bracket << -1 << -2 << QByteArray("02:No response from sign.  ");
        QTest::addRow("%s01 silent, two faults at 02", link)
            << tcp << bracket << -2 << 0x30
            << QByteArray("01:No response from sign.  02:Illegal command code, file label or illegal read or write "
                          "SPECIAL FUNCTION.  02:Serial checksum error.  ");
    }
}

void tst_EngineOverLinks::eachFileIsCheckedAtEverySign()
{
    QFETCH(bool, tcp);
    QFETCH(bool, bracket);
    QFETCH(int, status01);
    QFETCH(int, status02);
    QFETCH(QByteArray, logged);

    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    sign.addSign("01");
    sign.addSign("02");
    const QByteArray address = connectSigns(bench, sign, tcp, {});
    QVERIFY(!address.isEmpty());
    // Errors left from before the job: the "E4" ahead of the file must clear them.
    sign.setErrorStatus("01", 0x10);
    sign.setErrorStatus("02", 0x10);
    const std::pair<QByteArray, int> statuses[] = {{"01", status01}, {"02", status02}};
    for (const auto &[signAddress, status] : statuses) {
        if (status == -2)
            sign.staySilent(signAddress);
    }
    QObject::connect(&sign, &fixtures::FakeSign::packetReceived, &sign, [&](const fixtures::ReceivedPacket &packet) {
        if (!packet.command().startsWith("AA"))
            return;
        for (const auto &[signAddress, status] : statuses) {
            if (status >= 0)
                sign.setErrorStatus(signAddress, quint8(status));
        }
    });

    const QByteArray file = signFile("Z01,Z02", bracket);
    queueJob(bench, deviceOf(tcp), address, {{u"a.qvt"_qs, file}}, true, false);
    QVERIFY(bench.runUntilIdle());
    QVERIFY(QTest::qWaitFor([&] { return countOf(sign.packets(), "E'S") == 1; }, 10000));

    const QByteArray expected = nuls() + frame("Z01", "E4", bracket) + nuls() + frame("Z02", "E4", bracket) + nuls()
                                + file + nuls() + frame("Z01", "F*", bracket) + nuls()
                                + frame("Z02", "F*", bracket) + nuls();
    QCOMPARE(sign.receivedBytes().left(expected.size()), expected);
    QCOMPARE(sign.packets().size(), 6);
    verifyClockPacket(sign.packets().last(), {"Z01", "Z02"});
    QCOMPARE(sign.timeline().last().form, bracket ? fixtures::FrameForm::Bracket : fixtures::FrameForm::Raw);
    QCOMPARE(sign.receivedFile("01", "AA"), QByteArray(Text));
    QCOMPARE(sign.receivedFile("02", "AA"), QByteArray(Text));
    if (tcp)
        QCOMPARE(sign.tcpConnections(), 1);

    QCOMPARE(bench.log(), jobStart(address) + statusLine(u"a.qvt"_qs, file.size(), logged) + EngineBench::jobTimes());
    const bool kept = logged != "OK";
    QCOMPARE(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"a.qvt"_qs)), kept);
    QCOMPARE(bench.resubmitIni().contains("[7]"), kept);
    QCOMPARE(bench.programs.programs(), kept ? QStringList{u"faultpane"_qs} : QStringList());
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.prompter.messages.isEmpty());
}

void tst_EngineOverLinks::compressedFilesAreAcknowledged_data()
{
    QTest::addColumn<bool>("tcp");
    // Sign 02's answers to the packets of compressed data, then what it answers after them.
    QTest::addColumn<QList<Ack>>("answers02");
    QTest::addColumn<Ack>("then02");
    // The address fields of the packets of compressed data, in order.
    QTest::addColumn<QList<QList<QByteArray>>>("packetGroups");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QByteArray>("logged"); // the status lines of a.qvt
    QTest::addColumn<bool>("kept");

    const QList<QByteArray> both{"Z01", "Z02"};
    const QList<QByteArray> second{"Z02"};
    const QByteArray ok01 = "01:OK";
    const QByteArray ok02 = "02:OK";
    const QByteArray nak02 = "02:Serial checksum error.  ";
    QTest::newRow("TCP/IP, both acknowledge") << true << QList<Ack>{} << Ack::ack() << QList<QList<QByteArray>>{both}
                                               << false << QByteArray(ok01 + '|' + ok02) << false;
    QTest::newRow("TCP/IP, 02 refuses") << true << QList<Ack>{Ack::nak(0x50)} << Ack::ack()
                                        << QList<QList<QByteArray>>{both} << false
                                        << QByteArray(ok01 + '|' + nak02) << true;
    QTest::newRow("serial, both acknowledge") << false << QList<Ack>{} << Ack::ack()
                                              << QList<QList<QByteArray>>{both} << false
                                              << QByteArray(ok01 + '|' + ok02) << false;
    QTest::newRow("serial, 02 refuses once") << false << QList<Ack>{Ack::nak(0x50)} << Ack::ack()
                                             << QList<QList<QByteArray>>{both, second} << false
                                             << QByteArray(ok01 + '|' + nak02 + '|' + ok02) << false;
    // The file itself then goes to both signs; 02, which did not take the packet, is cleared
    // before it and checked after it.
    QTest::newRow("serial, 02 never acknowledges") << false << QList<Ack>{} << Ack::nak(0x50)
                                                   << QList<QList<QByteArray>>{both, second} << true
                                                   << QByteArray(ok01 + '|' + nak02 + '|' + nak02 + "|OK")
                                                   << false;
}

void tst_EngineOverLinks::compressedFilesAreAcknowledged()
{
    QFETCH(bool, tcp);
    QFETCH(QList<Ack>, answers02);
    QFETCH(Ack, then02);
    QFETCH(QList<QList<QByteArray>>, packetGroups);
    QFETCH(bool, fallback);
    QFETCH(QByteArray, logged);
    QFETCH(bool, kept);

    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    sign.addSign("01");
    sign.addSign("02");
    const QByteArray address = connectSigns(bench, sign, tcp, "[Settings]\r\nACKNACK=1\r\n");
    QVERIFY(!address.isEmpty());
    const QByteArray a = signFile("Z01,Z02", false, QByteArray(300, 'a'));
    const QByteArray b = signFile("Z01,Z02", false, "second file");
    queueJob(bench, deviceOf(tcp), address, {{u"a.qvt"_qs, a}, {u"b.qvt"_qs, b}}, true, true);
    // The second file's packet is acknowledged.
    sign.setAcknowledgements("02", answers02 + QList<Ack>(packetGroups.size() - answers02.size(), then02),
                             Ack::ack());
    QVERIFY(bench.runUntilIdle());
    QVERIFY(QTest::qWaitFor([&] { return countOf(sign.packets(), "E'S") == 1; }, 10000));

    // Each file's signs are cleared before it; compression is announced once per job, before
    // the first packet; what the signs acknowledge is not checked again.
    QCOMPARE(countOf(sign.packets(), "Es0"), 1);
    QVERIFY(sign.receivedBytes().startsWith(nuls() + frame("Z01", "E4", false) + nuls() + frame("Z02", "E4", false)
                                            + nuls() + "\x01Z01,Z02\x02" "Es0\x04\x01Z01,Z02\x02Q"));
    QCOMPARE(countOf(sign.packets(), "E4"), 4 + (fallback ? 1 : 0));
    QCOMPARE(countOf(sign.packets(), "F*"), fallback ? 1 : 0);

    const QList<fixtures::CompressedPacket> &packets = sign.compressedPackets();
    QCOMPARE(packets.size(), packetGroups.size() + 1);
    for (qsizetype i = 0; i < packets.size(); ++i) {
        const fixtures::CompressedPacket &packet = packets.at(i);
        const bool ofA = i < packetGroups.size();
        QCOMPARE(packet.groups, ofA ? packetGroups.at(i) : (QList<QByteArray>{"Z01", "Z02"}));
        QCOMPARE(packet.code, 'Q');
        QVERIFY(packet.inflatedOk);
        QVERIFY(packet.lengthMatched);
        QCOMPARE(packet.inflated, ofA ? a : b);
    }
    QCOMPARE(sign.receivedBytes().contains(nuls() + a), fallback);
    QCOMPARE(sign.receivedFile("01", "AA"), QByteArray("second file"));
    verifyClockPacket(sign.packets().last(), {"Z01", "Z02"});
    if (tcp)
        QCOMPARE(sign.tcpConnections(), 1);

    QByteArray lines;
    for (const QByteArray &status : logged.split('|'))
        lines += statusLine(u"a.qvt"_qs, a.size(), status);
    lines += statusLine(u"b.qvt"_qs, b.size(), "01:OK") + statusLine(u"b.qvt"_qs, b.size(), "02:OK");
    QCOMPARE(bench.log(), jobStart(address) + lines + EngineBench::jobTimes());

    const QDir folder(bench.jobFolder(7));
    QCOMPARE(QFileInfo::exists(folder.filePath(u"a.qvt"_qs)), kept);
    QCOMPARE(QFileInfo::exists(folder.filePath(u"a.qvtco"_qs)), kept);
    QVERIFY(!QFileInfo::exists(folder.filePath(u"b.qvt"_qs)));
    QVERIFY(!QFileInfo::exists(folder.filePath(u"b.qvtco"_qs)));
    QCOMPARE(bench.resubmitIni().contains("[7]"), kept);
    QCOMPARE(bench.programs.programs(), kept || fallback ? QStringList{u"faultpane"_qs} : QStringList());
    QVERIFY(bench.prompter.messages.isEmpty());
    QVERIFY(bench.document->queue().isEmpty());
}

void tst_EngineOverLinks::theStatusIsReadOnceTheLineHasDrained_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QByteArray>("logged"); // each file's status
    QTest::newRow("2400 baud, one sign, a 2 KB file") << 2400 << QByteArray("Z01") << 1 << 2048 << QByteArray("OK");
    // Sign 02 finds fault with every file: a late answer of 01 would pass for 02's.
    QTest::newRow("9600 baud, two signs, three 6 KB files")
        << 9600 << QByteArray("Z01,Z02") << 3 << 6144 << QByteArray("02:Serial checksum error.  ");
}

void tst_EngineOverLinks::theStatusIsReadOnceTheLineHasDrained()
{
    QFETCH(int, baud);
    QFETCH(QByteArray, groups);
    QFETCH(int, files);
    QFETCH(int, fileSize);
    QFETCH(QByteArray, logged);

    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    for (const QByteArray &group : groups.split(','))
        sign.addSign(group.mid(1));
    QVERIFY(sign.startPty());
    QVERIFY(fixtures::mapComPort(3, sign.ptyPath()));
    // The sign takes the bytes at the line's pace, ten bits a byte; the kernel takes them at once.
    sign.setPtyReadRate(baud / 10);
    bench.writeVenuebook("[Signs]\r\nPort=COM3\r\nBaud Rate=" + QByteArray::number(baud) + "\r\nData Format=8N1\r\n");
    QObject::connect(&sign, &fixtures::FakeSign::packetReceived, &sign, [&](const fixtures::ReceivedPacket &packet) {
        if (packet.command().startsWith("AA") && groups.contains("Z02"))
            sign.setErrorStatus("02", 0x10);
    });
    QList<std::pair<QString, QByteArray>> jobFiles;
    const QByteArray overhead = signFile(groups, false, {});
    for (int i = 0; i < files; ++i)
        jobFiles.append({u"f%1.qvt"_qs.arg(i), signFile(groups, false, QByteArray(fileSize - overhead.size(), 'a' + i))});
    queueJob(bench, "Signs", "555", jobFiles, true, false);
    QVERIFY(bench.runUntilIdle());

    QByteArray lines;
    for (const auto &[name, contents] : std::as_const(jobFiles))
        lines += statusLine(name, contents.size(), logged);
    QCOMPARE(bench.log(), jobStart("555") + lines + EngineBench::jobTimes());
    const bool kept = logged != "OK";
    for (const auto &[name, contents] : std::as_const(jobFiles))
        QCOMPARE(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(name)), kept);
    QCOMPARE(bench.resubmitIni().contains("[7]"), kept);
}

void tst_EngineOverLinks::aResubmittedCompressedJobSendsItsJobFilesOnly_data()
{
    QTest::addColumn<bool>("acknowledgedAgain");
    QTest::newRow("the sign takes it this time") << true;
    QTest::newRow("the sign refuses it again") << false;
}

void tst_EngineOverLinks::aResubmittedCompressedJobSendsItsJobFilesOnly()
{
    QFETCH(bool, acknowledgedAgain);
    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    sign.addSign("01");
    const QByteArray address = connectSigns(bench, sign, true, "[Settings]\r\nACKNACK=1\r\n");
    QVERIFY(!address.isEmpty());
    const QByteArray a = signFile("Z01", false, QByteArray(300, 'a'));
    // The first run: the sign refuses a.qvt's packet and takes b.qvt's.
    sign.setAcknowledgements("01", {Ack::nak(0x50)}, Ack::ack());
    queueJob(bench, "Network", address, {{u"a.qvt"_qs, a}, {u"b.qvt"_qs, signFile("Z01", false, "second")}}, false,
             true);
    QVERIFY(bench.runUntilIdle());
    QVERIFY(QTest::qWaitFor([&] { return countOf(sign.packets(), "E'S") == 1; }, 10000));
    const QDir folder(bench.jobFolder(7));
    QCOMPARE(folder.entryList(QDir::Files), (QStringList{u"a.qvt"_qs, u"a.qvtco"_qs}));

    sign.clearRecords();
    sign.setAcknowledgements("01", {}, acknowledgedAgain ? Ack::ack() : Ack::nak(0x50));
    tallyhub::ErrorLog errorLog(bench.engine->resubmitFile(), bench.prompter);
    errorLog.load();
    QCOMPARE(errorLog.lines().size(), 1);
    errorLog.resubmit({0}, {bench.document->queue(), bench.view, *bench.engine, bench.state});
    QCOMPARE(bench.document->queue().size(), 1);
    QCOMPARE(bench.document->queue().at(0).fileName, u"a.qvt"_qs);
    QVERIFY(bench.runUntilIdle());
    QVERIFY(QTest::qWaitFor([&] { return countOf(sign.packets(), "E'S") == 1; }, 10000));

    // The job file went once, deflated; its deflated copy never went as a file of its own.
    QCOMPARE(sign.compressedPackets().size(), 1);
    QCOMPARE(sign.compressedPackets().first().inflated, a);
    QVERIFY(bench.prompter.messages.isEmpty());
    if (acknowledgedAgain) {
        QVERIFY(!folder.exists());
        QVERIFY(!bench.resubmitIni().contains("[7]"));
    } else {
        QCOMPARE(folder.entryList(QDir::Files), (QStringList{u"a.qvt"_qs, u"a.qvtco"_qs}));
        QVERIFY(bench.resubmitIni().contains("Resub1=7"));
    }
}

void tst_EngineOverLinks::aSignThatIsOffEndsItsJobWithTheSocketError()
{
    EngineBench bench;
    useRealLinks(bench);
    quint16 closed = 0;
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        closed = server.serverPort();
    }
    bench.writeVenuebook("[Network]\r\nTCPIP=1\r\nIPPort=" + QByteArray::number(closed) + "\r\n");
    const QByteArray a = signFile("Z01", false);
    queueJob(bench, "Network", "127.0.0.1", {{u"a.qvt"_qs, a}, {u"b.qvt"_qs, signFile("Z01", false)}}, false, false);
    bench.writeFile(7, u"receipt.bp"_qs, signFile("Z01", false, "tone"));
    QVERIFY(bench.runUntilIdle());

    // Numbered as the Windows Sockets number a refused connection; the job goes no further.
    QCOMPARE(bench.log(), jobStart("127.0.0.1") + statusLine(u"a.qvt"_qs, a.size(), "Socket Error: 10061")
                              + EngineBench::jobTimes());
    QCOMPARE(QDir(bench.jobFolder(7)).entryList(QDir::Files),
             (QStringList{u"a.qvt"_qs, u"b.qvt"_qs, u"receipt.bp"_qs}));
    QVERIFY(bench.resubmitIni().contains("Resub1=7"));
    QCOMPARE(bench.programs.programs(), QStringList{u"faultpane"_qs});
}

void tst_EngineOverLinks::broadcastWithAcknowledgementIsRefused_data()
{
    QTest::addColumn<bool>("acknowledge");
    QTest::newRow("acknowledgement on") << true;
    QTest::newRow("acknowledgement off") << false;
}

void tst_EngineOverLinks::broadcastWithAcknowledgementIsRefused()
{
    QFETCH(bool, acknowledge);
    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    sign.addSign("01");
    QCOMPARE(connectSigns(bench, sign, false, "[Settings]\r\nACKNACK=" + QByteArray(acknowledge ? "1" : "0") + "\r\n"),
             QByteArray("555"));
    const QByteArray file = signFile("Z00", false);
    queueJob(bench, "Signs", "555", {{u"a.qvt"_qs, file}}, true, true);
    QVERIFY(bench.runUntilIdle());
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(bench.view.lines.isEmpty());

    if (acknowledge) {
        QCOMPARE(bench.prompter.messages.size(), 1);
        QCOMPARE(bench.prompter.messages.first().text,
                 u"Broadcast address 00 is not allowed when having data compressing and acknowledging.  Please go "
                 "back to Venuebook and change the address to 01,02, ...."_qs);
        QTest::qWait(50);
        QVERIFY(sign.receivedBytes().isEmpty());
        QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t555\r\n" + EngineBench::headings() + EngineBench::jobTimes());
        QVERIFY(QFileInfo::exists(QDir(bench.jobFolder(7)).filePath(u"a.qvt"_qs)));
        return;
    }
    // Without acknowledgement the packet goes to every sign, "q", and nobody answers.
    QVERIFY(QTest::qWaitFor([&] { return countOf(sign.packets(), "E'S") == 1; }, 10000));
    QVERIFY(bench.prompter.messages.isEmpty());
    QCOMPARE(sign.compressedPackets().size(), 1);
    QCOMPARE(sign.compressedPackets().first().code, 'q');
    QCOMPARE(sign.compressedPackets().first().inflated, file);
    QCOMPARE(sign.receivedFile("01", "AA"), QByteArray(Text));
    QCOMPARE(sign.repliesWritten(), 0);
    QCOMPARE(bench.log(), "Site:\tAcme\r\nPhone:\t555\r\n" + EngineBench::headings()
                              + statusLine(u"a.qvt"_qs, file.size(), "00:OK") + EngineBench::jobTimes());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
}

void tst_EngineOverLinks::aUsbDeviceGetsTheFileAndAnswersThroughItsPipe()
{
    EngineBench bench;
    fixtures::FakeSign sign(&bench.clock);
    sign.addSign("01");
    const fixtures::FakeSign::UsbPaths usb = sign.startUsb(QDir(bench.folders.install()).filePath(u"usb"_qs));
    QVERIFY(usb.isValid());
    auto winIni = platform::ProfileFile::winIni();
    QVERIFY(winIni.setText(u"Ports"_qs, u"USB"_qs, usb.control));
    QVERIFY(winIni.setText(u"Ports"_qs, u"USBPIPE00"_qs, usb.replies));
    QVERIFY(winIni.setText(u"Ports"_qs, u"USBPIPE01"_qs, usb.commands));
    useRealLinks(bench);
    bench.writeVenuebook("[Usb]\r\nUSB=1\r\n");
    SignSidePump pump(bench);
    sign.setErrorStatus("01", 0x10);

    // Longer than a hundred bytes, so that the writes pause on the way.
    const QByteArray file = signFile("Z01", false, QByteArray(250, 'u'));
    queueJob(bench, "Usb", "", {{u"a.qvt"_qs, file}}, true, false);
    QVERIFY(bench.runUntilIdle());
    QVERIFY(QTest::qWaitFor([&] { return countOf(sign.packets(), "E'S") == 1; }, 10000));

    // Two wake-ups of ten NULs before every file and frame.
    const QByteArray expected = nuls(10) + nuls(10) + frame("Z01", "E4", false) + nuls(10) + nuls(10) + file
                                + nuls(10) + nuls(10) + frame("Z01", "F*", false) + nuls(10) + nuls(10);
    QCOMPARE(sign.receivedBytes().left(expected.size()), expected);
    QCOMPARE(sign.receivedFile("01", "AA"), QByteArray(250, 'u'));
    verifyClockPacket(sign.packets().last(), {"Z01"});
    QCOMPARE(sign.repliesWritten(), 1);
    QCOMPARE(bench.log(), jobStart("") + statusLine(u"a.qvt"_qs, file.size(), "OK") + EngineBench::jobTimes());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
    QVERIFY(bench.prompter.messages.isEmpty());
    QVERIFY(bench.programs.programs().isEmpty());
}

void tst_EngineOverLinks::aPrinterPortGetsTheBytesRaw()
{
    EngineBench bench;
    const QString printed = QDir(bench.folders.install()).filePath(u"lpt2.out"_qs);
    {
        QFile port(printed);
        QVERIFY(port.open(QIODevice::WriteOnly));
    }
    QVERIFY(platform::ProfileFile::winIni().setText(u"Ports"_qs, u"LPT2"_qs, printed));
    useRealLinks(bench);
    bench.writeVenuebook("[Printer]\r\nPort=LPT2\r\n");
    // Picture data hold NUL bytes, which a printer port takes as they stand.
    QByteArray text(90, 'p');
    text[40] = '\0';
    const QByteArray file = signFile("Z01", false, text);
    queueJob(bench, "Printer", "", {{u"a.qvt"_qs, file}}, true, false);
    QVERIFY(bench.runUntilIdle());

    QFile port(printed);
    QVERIFY(port.open(QIODevice::ReadOnly));
    const QByteArray bytes = port.readAll();
    // No NULs before a file or frame, and no status read: nothing comes back.
    QVERIFY(bytes.startsWith(frame("Z01", "E4", false) + file + "\x01Z01\x02" "E'S"));
    fixtures::FakeSign sign(&bench.clock);
    sign.addSign("01");
    QVERIFY(sign.readPrinterFile(printed));
    QCOMPARE(sign.packets().size(), 3);
    QCOMPARE(sign.packets().first().command(), QByteArray("E4"));
    QCOMPARE(sign.receivedFile("01", "AA"), text);
    verifyClockPacket(sign.packets().last(), {"Z01"});

    QCOMPARE(bench.log(),
             jobStart("") + statusLine(u"a.qvt"_qs, file.size(), "Not checked") + EngineBench::jobTimes());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
    QVERIFY(bench.prompter.messages.isEmpty());
    QVERIFY(bench.programs.programs().isEmpty());
}

void tst_EngineOverLinks::aPrintQueueGetsTheBytesAsARawJob()
{
    EngineBench bench;
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString runs = bin.filePath(u"runs"_qs);
    QVERIFY(QDir().mkpath(runs));
    {
        QFile script(bin.filePath(u"lp"_qs));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "n=$(ls '" + QFile::encodeName(runs) + "' | wc -l)\n"
                     "f='" + QFile::encodeName(runs) + "'/$(printf %03d $n)\n"
                     "printf '%s\\n' \"$@\" > \"$f.part\"\n"
                     "cat >> \"$f.part\"\n"
                     "mv \"$f.part\" \"$f\"\n");
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    useRealLinks(bench);
    bench.writeVenuebook("[Queue]\r\nPort=LPT1\r\n");
    const QByteArray file = signFile("Z01", false);
    queueJob(bench, "Queue", "office-sign", {{u"a.qvt"_qs, file}}, false, false);
    QVERIFY(bench.runUntilIdle());

    const QStringList jobs = QDir(runs).entryList(QDir::Files, QDir::Name);
    // The file, then the clock packet: each write is a print job of its own.
    QCOMPARE(jobs, (QStringList{u"000"_qs, u"001"_qs}));
    const QByteArray arguments = "-d\noffice-sign\n-o\nraw\n-t\nVornix Transmission\n";
    QByteArray printed[2];
    for (int i = 0; i < 2; ++i) {
        QFile job(QDir(runs).filePath(jobs.at(i)));
        QVERIFY(job.open(QIODevice::ReadOnly));
        printed[i] = job.readAll();
        QVERIFY2(printed[i].startsWith(arguments), printed[i].constData());
    }
    QCOMPARE(printed[0].mid(arguments.size()), file);
    fixtures::ReceivedPacket clock = fixtures::readPacket(printed[1].mid(arguments.size()));
    verifyClockPacket(clock, {"Z01"});

    QCOMPARE(bench.log(), jobStart("office-sign") + statusLine(u"a.qvt"_qs, file.size(), "OK")
                              + EngineBench::jobTimes());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(7)));
    QVERIFY(bench.prompter.messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_EngineOverLinks)
#include "tst_EngineOverLinks.moc"
