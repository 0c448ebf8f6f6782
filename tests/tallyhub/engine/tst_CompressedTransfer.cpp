#include "tallyhub/engine/CompressedTransfer.h"

#include "tallyhub/engine/CompressedFrames.h"
#include "tallyhub/engine/JobHeader.h"
#include "tallyhub/engine/SignChecks.h"
#include "tallyhub/queue/JobEntry.h"

#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/tallyhub/engine/ScriptedSignChannel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using tallyhub::CompressedTransfer;
using tallyhub::JobEntry;
using tallyhub::SignLink;
using Kind = SignLink::Kind;
using Ending = CompressedTransfer::Ending;

Q_DECLARE_METATYPE(SignLink::Kind)
Q_DECLARE_METATYPE(CompressedTransfer::Ending)

namespace {

// Records the status lines the transfer logs, as "address:status" in hexadecimal.
// The signs' checks are recorded as "clear <groups>", "check" (answered as `checkFinds`) and
// the status lines logged.
class RecordingStatusChecks final : public tallyhub::SignChecks {
public:
    QList<QByteArray> reported;
    bool checkFinds = false;

    void shiftRunTimes(const JobEntry &, const QString &) override {}
    void clearSignErrors(const JobEntry &, QByteArrayView, tallyhub::SignChannel &) override {}
    void clearSignErrorsOf(const QList<QByteArray> &groups, protocol::PacketForm, tallyhub::SignChannel &) override
    {
        reported.append("clear " + groups.join(','));
    }
    bool checkSignErrors(const JobEntry &, const QByteArray &, bool, tallyhub::SignChannel &) override
    {
        reported.append("check");
        return checkFinds;
    }
    void reportErrorStatus(const JobEntry &, QByteArrayView address, quint8 status) override
    {
        reported.append(address.toByteArray() + ':' + QByteArray::number(status, 16));
    }
    void logFileStatus(const JobEntry &, QByteArrayView statusText, bool) override
    {
        reported.append(statusText.toByteArray());
    }
    void sendClockFrames(const JobEntry &, const QByteArray &, tallyhub::SignChannel &) override {}
};

const QByteArray TwoSigns = "\x01Z01,Z02\x02";
const QByteArray Message = "AAhello, signs; hello, signs; hello, signs\x04";

QByteArray inflated(QByteArrayView packed, qsizetype size)
{
    QByteArray out(size, '\0');
    uLongf length = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(packed.data()),
                   uLong(packed.size()))
        != Z_OK)
        return {};
    return out.left(qsizetype(length));
}

// What a file's transfer left behind: its status lines, the job-failed flag, and whether the
// file msg1.txt and its deflated form are still there.
struct Outcome {
    QList<QByteArray> reported;
    bool failed = false;
    Ending ending = Ending::Kept;
    bool fileLeft = false;
    bool deflatedLeft = false;

    // A kept file keeps its deflated form; a deleted one takes it along.
    static Outcome of(const QList<QByteArray> &reported, bool failed, Ending ending)
    {
        const bool kept = ending == Ending::Kept;
        return {reported, failed, ending, kept, kept};
    }
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

char *toString(const Outcome &outcome)
{
    return QTest::toString(QStringLiteral("reported %1, failed %2, %3, file left %4, deflated left %5")
                               .arg(QString::fromLatin1(outcome.reported.join(' ')))
                               .arg(outcome.failed)
                               .arg(outcome.ending == Ending::Kept ? QStringLiteral("kept") : QStringLiteral("deleted"))
                               .arg(outcome.fileLeft)
                               .arg(outcome.deflatedLeft));
}

// One job on one link, with the engine's side of each file played as the engine plays it.
class Job {
public:
    explicit Job(Kind kind) : link(kind), channel(link)
    {
        entry.jobNumber = 7;
        entry.dataCompress = 1;
        entry.tcpip = kind == Kind::Tcpip;
        entry.usb = kind == Kind::Usb;
        entry.portCode = kind == Kind::PrinterPort ? 256 : 1;
        QDir(folder.path()).mkpath(QStringLiteral("7"));
        transfer.startJob();
    }

    Outcome outcome() const
    {
        const bool fileLeft = QFile::exists(pathOf(QStringLiteral("msg1.txt")));
        const bool deflatedLeft = QFile::exists(pathOf(QStringLiteral("msg1.txtco")));
        return {checks.reported, transfer.jobFailed(), ending, fileLeft, deflatedLeft};
    }

    QString pathOf(const QString &fileName) const { return folder.filePath(QStringLiteral("7/") + fileName); }

    QString write(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(pathOf(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(fileName));
        return file.fileName();
    }

    // Prepares, sends and finishes one file; false when the job was refused.
    bool send(const QString &fileName, const QByteArray &bytes, bool acknowledge)
    {
        const QString path = write(fileName, bytes);
        entry.fileName = fileName;
        entry.fileSize = bytes.size();
        const QByteArray header = tallyhub::jobHeaderOf(bytes);
        if (transfer.prepareFile(entry, path, header, acknowledge) == CompressedTransfer::Preparation::BroadcastRefused)
            return false;
        QString toOpen = transfer.fileToSend(path);
        for (;;) {
            channel.writePreamble();
            const bool deflated = transfer.beginPacket(channel);
            QFile file(toOpen);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot open %s", qPrintable(toOpen));
            channel.writeBytes(file.readAll());
            if (!deflated)
                break;
            const CompressedTransfer::AfterData after = transfer.afterData(channel, entry, 15);
            if (after.next == CompressedTransfer::Next::Finished)
                break;
            toOpen = after.pathToOpen;
        }
        ending = transfer.finish(entry, path, false, channel, true);
        return true;
    }

    QTemporaryDir folder;
    fixtures::ScriptedSignLink link;
    fixtures::ScriptedSignChannel channel;
    fixtures::ScriptedPrompter prompter;
    RecordingStatusChecks checks;
    CompressedTransfer transfer{prompter, checks};
    JobEntry entry;
    Ending ending = Ending::Kept;
};

// The deflated file a transmission carries after its packet header, checked against its
// length field; empty when the transmission is not that header's packet.
QByteArray packetData(QByteArray transmission, const QByteArray &jobHeader, const QByteArray &pendingHeader,
                      char letter)
{
    const QByteArray startFrame = tallyhub::compressionStartFrame(jobHeader);
    if (transmission.startsWith(startFrame))
        transmission.remove(0, startFrame.size());
    const QByteArray mark = pendingHeader + letter;
    const QByteArray end = tallyhub::compressedEndMark(jobHeader);
    if (!transmission.startsWith(mark) || !transmission.endsWith(end))
        return {};
    bool ok = false;
    const qsizetype length = transmission.mid(mark.size(), 5).toLongLong(&ok, 16);
    const QByteArray data = transmission.sliced(mark.size() + 5, transmission.size() - mark.size() - 5 - end.size());
    return ok && length == data.size() ? data : QByteArray();
}

} // namespace

class tst_CompressedTransfer : public QObject {
    Q_OBJECT
private slots:
    void theStartFrameGoesOncePerJob();
    void thePacketInflatesToTheFile_data();
    void thePacketInflatesToTheFile();
    void serialRoundsRepeatToThePendingSigns_data();
    void serialRoundsRepeatToThePendingSigns();
    void theFallbackIsCheckedAtThePendingSigns_data();
    void theFallbackIsCheckedAtThePendingSigns();
    void overTcpTheFirstAnswersEndTheWait_data();
    void overTcpTheFirstAnswersEndTheWait();
    void aBroadcastAddressIsRefusedWhenAcknowledging_data();
    void aBroadcastAddressIsRefusedWhenAcknowledging();
    void withoutAcknowledgementNothingIsRead_data();
    void withoutAcknowledgementNothingIsRead();
    void tablesGoOutAsTheyAre();
    void aFileThatCannotBeDeflatedGoesOutAsItIs_data();
    void aFileThatCannotBeDeflatedGoesOutAsItIs();
};

void tst_CompressedTransfer::theStartFrameGoesOncePerJob()
{
    Job job(Kind::Serial);
    const QByteArray file = TwoSigns + Message;
    const QByteArray startFrame = TwoSigns + "Es0\x04";
    QVERIFY(job.send(QStringLiteral("msg1.txt"), file, false));
    QVERIFY(job.send(QStringLiteral("msg2.txt"), file, false));
    job.transfer.startJob();
    QVERIFY(job.send(QStringLiteral("msg3.txt"), file, false));
    QCOMPARE(job.channel.transmissions.size(), 3);
    QVERIFY(job.channel.transmissions[0].startsWith(startFrame + TwoSigns + 'q'));
    QVERIFY(job.channel.transmissions[1].startsWith(TwoSigns + 'q'));
    QVERIFY(job.channel.transmissions[2].startsWith(startFrame + TwoSigns + 'q'));
}

void tst_CompressedTransfer::thePacketInflatesToTheFile_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("raw") << TwoSigns;
    QTest::newRow("bracket") << QByteArray("]!Z01,Z02]\"");
    QTest::newRow("hex") << QByteArray("_01Z01,Z02_02");
}

void tst_CompressedTransfer::thePacketInflatesToTheFile()
{
    QFETCH(QByteArray, header);
    Job job(Kind::Serial);
    const QByteArray file = header + Message.repeated(20);
    QVERIFY(job.send(QStringLiteral("msg1.txt"), file, false));
    QCOMPARE(job.channel.transmissions.size(), 1);
    const QByteArray data = packetData(job.channel.transmissions[0], header, header, 'q');
    QVERIFY(!data.isEmpty());
    QCOMPARE(inflated(data, file.size()), file);
    QCOMPARE(job.channel.statusTexts.first(), QStringLiteral("Sending compressed data"));
    QCOMPARE(job.channel.statusTexts.last(), QStringLiteral("Complete downloading msg1.txtco"));
}

void tst_CompressedTransfer::serialRoundsRepeatToThePendingSigns_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<QByteArray>>("chunks");
    // Per transmission: the header of the signs it goes to, or empty for the file itself.
    QTest::addColumn<QList<QByteArray>>("sends");
    QTest::addColumn<QList<QByteArray>>("reported");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<Ending>("ending");
    using L = QList<QByteArray>;
    QTest::newRow("both acknowledge")
        << TwoSigns << L{"\x06@01\x06@02"} << L{TwoSigns} << L{"01:40", "02:40"} << false << Ending::Deleted;
    QTest::newRow("a NAK, then an ACK on the repeat")
        << TwoSigns << L{"\x06@01\x15" "A02", "\x06@02"} << L{TwoSigns, "\x01Z02\x02"}
        << L{"01:40", "02:41", "02:40"} << false << Ending::Deleted;
    // Without the signs' check nothing says the file itself reached 02: it stays for it.
    QTest::newRow("a NAK on the repeat falls back to the file")
        << TwoSigns << L{"\x06@01\x15" "A02", "\x15" "A02"} << L{TwoSigns, "\x01Z02\x02", {}}
        << L{"01:40", "02:41", "02:41", "Not checked"} << true << Ending::Kept;
    QTest::newRow("no answer at all gives up and keeps the file")
        << TwoSigns << L{} << L{TwoSigns} << L{} << true << Ending::Kept;
    QTest::newRow("a silent sign gets the repeat, then the job gives up")
        << TwoSigns << L{"\x06@01"} << L{TwoSigns, "\x01Z02\x02"} << L{"01:40"} << true << Ending::Kept;
    QTest::newRow("a repeated ACK is not counted again")
        << TwoSigns << L{"\x06@01\x06@01", "\x06@02"} << L{TwoSigns} << L{"01:40", "02:40"} << false
        << Ending::Deleted;
    QTest::newRow("an answer cut between reads is scanned again")
        << TwoSigns << L{"\x06@0", "", "1\x06@02"} << L{TwoSigns} << L{"01:40", "02:40"} << false
        << Ending::Deleted;
    QTest::newRow("a NAK before a cut answer is counted once")
        << TwoSigns << L{"\x15" "A01\x06", "@02", "\x06@01"} << L{TwoSigns, "\x01Z01\x02"}
        << L{"01:41", "02:40", "01:40"} << false << Ending::Deleted;
    QTest::newRow("hex header: the address 01 is not its start mark")
        << QByteArray("_01Z01,Z02_02") << L{"\x06@01\x15" "A02", "\x06@02"}
        << L{"_01Z01,Z02_02", "_01Z02_02"} << L{"01:40", "02:41", "02:40"} << false << Ending::Deleted;
    QTest::newRow("bracket answers to a bracket header")
        << QByteArray("]!Z01,Z02]\"") << L{"]&@01]5B02", "]&@02"} << L{"]!Z01,Z02]\"", "]!Z02]\""}
        << L{"01:40", "02:42", "02:40"} << false << Ending::Deleted;
    QTest::newRow("an answer from a sign of another job is not counted")
        << TwoSigns << L{"\x06@09\x15" "A08", "\x06@01\x06@02"} << L{TwoSigns} << L{"01:40", "02:40"} << false
        << Ending::Deleted;
}

void tst_CompressedTransfer::serialRoundsRepeatToThePendingSigns()
{
    QFETCH(QByteArray, header);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<QByteArray>, sends);
    QFETCH(QList<QByteArray>, reported);
    QFETCH(bool, failed);
    QFETCH(Ending, ending);

    Job job(Kind::Serial);
    for (const QByteArray &chunk : chunks)
        job.link.serialChunks.enqueue(chunk);
    const QByteArray file = header + Message;
    QVERIFY(job.send(QStringLiteral("msg1.txt"), file, true));

    QCOMPARE(job.channel.transmissions.size(), sends.size());
    for (qsizetype i = 0; i < sends.size(); ++i) {
        const QByteArray &sent = job.channel.transmissions[i];
        if (sends[i].isEmpty()) {
            QCOMPARE(sent, file);
        } else {
            const QByteArray data = packetData(sent, header, sends[i], 'Q');
            QVERIFY2(!data.isEmpty(), sent.toHex().constData());
            QCOMPARE(inflated(data, file.size()), file);
        }
    }
    QCOMPARE(job.outcome(), Outcome::of(reported, failed, ending));
    for (const int room : job.link.timedRooms)
        QVERIFY(room > 1);
}

void tst_CompressedTransfer::theFallbackIsCheckedAtThePendingSigns_data()
{
    QTest::addColumn<bool>("errorCheck");
    QTest::addColumn<bool>("signFault");
    QTest::addColumn<QList<QByteArray>>("reported");
    QTest::addColumn<Ending>("ending");
    using L = QList<QByteArray>;
    const L answers{"01:40", "02:41", "02:41"};
    QTest::newRow("no check: not checked, kept") << false << false << answers + L{"Not checked"} << Ending::Kept;
    QTest::newRow("checked clean: deleted") << true << false << answers + L{"clear Z02", "check"} << Ending::Deleted;
    QTest::newRow("the check finds a fault: kept") << true << true << answers + L{"clear Z02", "check"}
                                                   << Ending::Kept;
}

void tst_CompressedTransfer::theFallbackIsCheckedAtThePendingSigns()
{
    QFETCH(bool, errorCheck);
    QFETCH(bool, signFault);
    QFETCH(QList<QByteArray>, reported);
    QFETCH(Ending, ending);

    Job job(Kind::Serial);
    job.entry.errorCheck = errorCheck;
    job.checks.checkFinds = signFault;
    job.link.serialChunks.enqueue("\x06@01\x15" "A02");
    job.link.serialChunks.enqueue("\x15" "A02");
    QVERIFY(job.send(QStringLiteral("msg1.txt"), TwoSigns + Message, true));
    QCOMPARE(job.channel.transmissions.size(), 3);
    QCOMPARE(job.channel.transmissions.last(), TwoSigns + Message);
    QCOMPARE(job.outcome(), Outcome::of(reported, true, ending));
}

void tst_CompressedTransfer::overTcpTheFirstAnswersEndTheWait_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QList<QByteArray>>("reported");
    QTest::addColumn<int>("reads");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<Ending>("ending");
    using L = QList<QByteArray>;
    QTest::newRow("both acknowledge: done and deleted")
        << L{"\x06@01", "\x06@02"} << L{"01:40", "02:40"} << 2 << false << Ending::Deleted;
    QTest::newRow("a NAK ends the wait and keeps the file")
        << L{"\x06@01", "\x15" "A02"} << L{"01:40", "02:41"} << 2 << false << Ending::Kept;
    QTest::newRow("a sign that does not answer keeps the file")
        << L{"\x06@01"} << L{"01:40"} << 2 << false << Ending::Kept;
    QTest::newRow("no answer at all gives up") << L{} << L{} << 1 << true << Ending::Kept;
}

void tst_CompressedTransfer::overTcpTheFirstAnswersEndTheWait()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QList<QByteArray>, reported);
    QFETCH(int, reads);
    QFETCH(bool, failed);
    QFETCH(Ending, ending);

    Job job(Kind::Tcpip);
    for (const QByteArray &reply : replies)
        job.link.replies.enqueue({reply, true});
    QVERIFY(job.send(QStringLiteral("msg1.txt"), TwoSigns + Message, true));

    QCOMPARE(job.channel.transmissions.size(), 1);
    QCOMPARE(job.link.replyReads, reads);
    QCOMPARE(job.outcome(), Outcome::of(reported, failed, ending));
}

void tst_CompressedTransfer::aBroadcastAddressIsRefusedWhenAcknowledging_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<bool>("refused");
    QTest::newRow("acknowledging") << QByteArray("\x01Z00\x02") << Kind::Serial << true << true;
    QTest::newRow("among other signs") << QByteArray("\x01Z01,Z00\x02") << Kind::Tcpip << true << true;
    QTest::newRow("hex form") << QByteArray("_01Z00_02") << Kind::Serial << true << true;
    QTest::newRow("not acknowledging") << QByteArray("\x01Z00\x02") << Kind::Serial << false << false;
    QTest::newRow("a printer port has no answers") << QByteArray("\x01Z00\x02") << Kind::PrinterPort << true
                                                   << false;
    QTest::newRow("not the broadcast address") << QByteArray("\x01Z01\x02") << Kind::Serial << true << false;
}

void tst_CompressedTransfer::aBroadcastAddressIsRefusedWhenAcknowledging()
{
    QFETCH(QByteArray, header);
    QFETCH(Kind, kind);
    QFETCH(bool, acknowledge);
    QFETCH(bool, refused);

    Job job(kind);
    job.link.serialChunks.enqueue("\x06@01");
    QCOMPARE(job.send(QStringLiteral("msg1.txt"), header + Message, acknowledge), !refused);
    if (refused) {
        QCOMPARE(job.prompter.messages.size(), 1);
        QCOMPARE(job.prompter.messages[0].text,
                 QStringLiteral("Broadcast address 00 is not allowed when having data compressing and "
                                "acknowledging.  Please go back to Venuebook and change the address to 01,02, ...."));
        QCOMPARE(job.prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
        QVERIFY(job.channel.transmissions.isEmpty());
    } else {
        QVERIFY(job.prompter.messages.isEmpty());
        QCOMPARE(job.channel.transmissions.size(), 1);
    }
}

void tst_CompressedTransfer::withoutAcknowledgementNothingIsRead_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("acknowledge");
    QTest::newRow("serial, acknowledgement off") << Kind::Serial << false;
    QTest::newRow("TCP/IP, acknowledgement off") << Kind::Tcpip << false;
    QTest::newRow("USB") << Kind::Usb << true;
    QTest::newRow("printer port") << Kind::PrinterPort << true;
}

void tst_CompressedTransfer::withoutAcknowledgementNothingIsRead()
{
    QFETCH(Kind, kind);
    QFETCH(bool, acknowledge);

    Job job(kind);
    job.link.serialChunks.enqueue("\x06@01");
    job.link.replies.enqueue({"\x06@01", true});
    QVERIFY(job.send(QStringLiteral("msg1.txt"), TwoSigns + Message, acknowledge));

    QCOMPARE(job.channel.transmissions.size(), 1);
    QVERIFY(!packetData(job.channel.transmissions[0], TwoSigns, TwoSigns, 'q').isEmpty());
    QVERIFY(job.link.timedRooms.isEmpty());
    QCOMPARE(job.link.replyReads, 0);
    QCOMPARE(job.checks.reported, QList<QByteArray>{"00:40"});
    QCOMPARE(job.ending, Ending::Deleted);
    QVERIFY(!QFile::exists(job.pathOf(QStringLiteral("msg1.txtco"))));
    QVERIFY(!job.transfer.jobFailed());
}

void tst_CompressedTransfer::tablesGoOutAsTheyAre()
{
    Job job(Kind::Serial);
    const QByteArray table = TwoSigns + "E$AAU0100FF00\x04";
    QVERIFY(job.send(QStringLiteral("config.tbl"), table, true));
    QVERIFY(!QFile::exists(job.pathOf(QStringLiteral("config.tblco"))));
    QCOMPARE(job.channel.transmissions, QList<QByteArray>{table});
    QCOMPARE(job.checks.reported, QList<QByteArray>{"00:40"});
    QCOMPARE(job.ending, Ending::Deleted);
    QVERIFY(!QFile::exists(job.pathOf(QStringLiteral("config.tbl"))));
    QVERIFY(job.link.timedRooms.isEmpty());

    // The job's first deflated file still announces compression.
    job.link.serialChunks.enqueue("\x06@01\x06@02");
    QVERIFY(job.send(QStringLiteral("msg1.txt"), TwoSigns + Message, true));
    QVERIFY(job.channel.transmissions[1].startsWith(TwoSigns + "Es0\x04" + TwoSigns + 'Q'));
}

void tst_CompressedTransfer::aFileThatCannotBeDeflatedGoesOutAsItIs_data()
{
    QTest::addColumn<qint64>("sizeWhenQueued");
    QTest::addColumn<bool>("staleDeflatedForm");
    QTest::newRow("changed since it was queued") << qint64(3) << false;
    QTest::newRow("an old deflated form is not sent") << qint64(3) << true;
    QTest::newRow("too large") << qint64(128000) << true;
}

void tst_CompressedTransfer::aFileThatCannotBeDeflatedGoesOutAsItIs()
{
    QFETCH(qint64, sizeWhenQueued);
    QFETCH(bool, staleDeflatedForm);

    Job job(Kind::Serial);
    const QByteArray file = TwoSigns + Message;
    const QString path = job.write(QStringLiteral("msg1.txt"), file);
    if (staleDeflatedForm)
        job.write(QStringLiteral("msg1.txtco"), "stale");
    job.entry.fileName = QStringLiteral("msg1.txt");
    job.entry.fileSize = sizeWhenQueued;
    QCOMPARE(job.transfer.prepareFile(job.entry, path, TwoSigns, true), CompressedTransfer::Preparation::Go);
    if (sizeWhenQueued < tallyhub::CompressLimit) {
        QCOMPARE(job.transfer.fileToSend(path), path);
        QVERIFY(!QFile::exists(job.pathOf(QStringLiteral("msg1.txtco"))));
    }
    job.channel.writePreamble();
    QVERIFY(!job.transfer.beginPacket(job.channel));
    QCOMPARE(job.channel.transmissions, QList<QByteArray>{QByteArray()});
}

QTEST_GUILESS_MAIN(tst_CompressedTransfer)
#include "tst_CompressedTransfer.moc"
