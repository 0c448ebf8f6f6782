#include "tallyhub/transport/UsbLink.h"
#include "tallyhub/transport/UsbSignLink.h"

#include "platform/ProfileFile.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tallyhub::UsbLink;

namespace {

qsizetype openDescriptorCount()
{
    return QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}

bool mapPort(const QString &key, const QString &path)
{
    return platform::ProfileFile::winIni().setText(u"Ports"_s, key, path);
}

// The sign's end of the device: a control file and the two pipes, named in [Ports].
class FakeUsbDevice {
public:
    FakeUsbDevice()
    {
        QFile control(controlDevice());
        m_made = control.open(QIODevice::WriteOnly) && ::mkfifo(QFile::encodeName(readPipe()).constData(), 0600) == 0
                 && ::mkfifo(QFile::encodeName(writePipe()).constData(), 0600) == 0 && mapPort(u"USB"_s, controlDevice())
                 && mapPort(u"USBPIPE00"_s, readPipe()) && mapPort(u"USBPIPE01"_s, writePipe());
        // Both ends held open read-write, so neither side waits for the other.
        m_replies = ::open(QFile::encodeName(readPipe()).constData(), O_RDWR | O_NONBLOCK);
        m_sent = ::open(QFile::encodeName(writePipe()).constData(), O_RDWR | O_NONBLOCK);
    }
    ~FakeUsbDevice()
    {
        ::close(m_replies);
        ::close(m_sent);
    }

    bool made() const { return m_made && m_replies >= 0 && m_sent >= 0; }
    QString controlDevice() const { return m_folder.filePath(u"usbbulk"_s); }
    QString readPipe() const { return m_folder.filePath(u"pipe00"_s); }
    QString writePipe() const { return m_folder.filePath(u"pipe01"_s); }

    bool reply(const QByteArray &bytes) const { return ::write(m_replies, bytes.constData(), bytes.size()) == bytes.size(); }
    // Everything written to the device so far.
    QByteArray sent() const
    {
        QByteArray all;
        char block[4096];
        for (ssize_t got; (got = ::read(m_sent, block, sizeof block)) > 0;)
            all.append(block, got);
        return all;
    }

private:
    QTemporaryDir m_folder;
    bool m_made = false;
    int m_replies = -1;
    int m_sent = -1;
};

} // namespace

class tst_UsbLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensTheDevicesOfWinIni();
    void openFailsAndLeavesNothingOpen_data();
    void openFailsAndLeavesNothingOpen();
    void wakeUpIsTenNuls();
    void writeTextSendsTheWholeChunkPausing_data();
    void writeTextSendsTheWholeChunkPausing();
    void readReplyTakesWhatComes_data();
    void readReplyTakesWhatComes();
    void readReplyGivesUpOnTheClock();
    void readBlockWaitsTheReadTimeout();
    void signLinkWakesUpTwiceAndReads();

private:
    fixtures::TestFolders m_folders;
    fixtures::ManualClock m_clock;
    std::unique_ptr<FakeUsbDevice> m_device;
};

void tst_UsbLink::init()
{
    m_device = std::make_unique<FakeUsbDevice>();
    QVERIFY(m_device->made());
}

void tst_UsbLink::opensTheDevicesOfWinIni()
{
    UsbLink link(m_clock);
    QVERIFY(link.Open());
    QVERIFY(link.isOpen());
    QCOMPARE(link.readTimeout(), UsbLink::OpenedReadTimeoutMs);
    link.Close();
    QVERIFY(!link.isOpen());
}

void tst_UsbLink::openFailsAndLeavesNothingOpen_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");

    QTest::newRow("no control device") << u"USB"_s << QString();
    QTest::newRow("control device missing") << u"USB"_s << u"/nonexistent/usbbulk"_s;
    QTest::newRow("no read pipe") << u"USBPIPE00"_s << QString();
    QTest::newRow("read pipe missing") << u"USBPIPE00"_s << u"/nonexistent/pipe00"_s;
    QTest::newRow("write pipe missing") << u"USBPIPE01"_s << u"/nonexistent/pipe01"_s;
}

void tst_UsbLink::openFailsAndLeavesNothingOpen()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    QVERIFY(mapPort(key, path));

    const qsizetype before = openDescriptorCount();
    UsbLink link(m_clock);
    QVERIFY(!link.Open());
    QVERIFY(!link.isOpen());
    QCOMPARE(openDescriptorCount(), before);
}

void tst_UsbLink::wakeUpIsTenNuls()
{
    UsbLink link(m_clock);
    QVERIFY(link.Open());
    link.WakeUp();
    QCOMPARE(m_device->sent(), QByteArray(10, '\0'));
}

void tst_UsbLink::writeTextSendsTheWholeChunkPausing_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<qint64>("pausedMs");

    QTest::newRow("NUL inside") << QByteArray("\x01Z00\x02" "AB\0CD\x04", 11) << qint64(0);
    QTest::newRow("99 bytes") << QByteArray(99, 'x') << qint64(0);
    QTest::newRow("100 bytes") << QByteArray(100, 'x') << qint64(100);
    QByteArray binary(250, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i);
    QTest::newRow("250 binary bytes") << binary << qint64(200);
}

void tst_UsbLink::writeTextSendsTheWholeChunkPausing()
{
    QFETCH(QByteArray, chunk);
    QFETCH(qint64, pausedMs);

    UsbLink link(m_clock);
    QVERIFY(link.Open());
    const qint64 start = m_clock.elapsedMs();
    QCOMPARE(link.WriteText(chunk), chunk.size());
    QCOMPARE(m_clock.elapsedMs() - start, pausedMs);
    QCOMPARE(m_device->sent(), chunk);
    QCOMPARE(link.readTimeout(), UsbLink::WriteReadTimeoutMs);
}

void tst_UsbLink::readReplyTakesWhatComes_data()
{
    QTest::addColumn<QByteArray>("incoming");
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("whole reply") << QByteArray("]\"Z00]$") << 160 << QByteArray("]\"Z00]$");
    QTest::newRow("NULs kept") << QByteArray("A\0B", 3) << 160 << QByteArray("A\0B", 3);
    QTest::newRow("room - 1 stored") << QByteArray("ABCDEF") << 4 << QByteArray("ABC");
}

void tst_UsbLink::readReplyTakesWhatComes()
{
    QFETCH(QByteArray, incoming);
    QFETCH(int, room);
    QFETCH(QByteArray, stored);

    UsbLink link(m_clock);
    QVERIFY(link.Open());
    QVERIFY(m_device->reply(incoming));
    QByteArray reply("old");
    QCOMPARE(link.ReadReply(reply, room), int(stored.size()));
    QCOMPARE(reply, stored);
    QCOMPARE(link.readTimeout(), UsbLink::ReplyReadTimeoutMs);
}

void tst_UsbLink::readReplyGivesUpOnTheClock()
{
    UsbLink link(m_clock);
    QVERIFY(link.Open());
    const qint64 start = m_clock.elapsedMs();
    QByteArray reply;
    QCOMPARE(link.ReadReply(reply, 160), 0);
    QVERIFY(reply.isEmpty());
    // Ten tries of four 100 ms reads with three 10 ms pauses each, nine 10 ms pauses between.
    QCOMPARE(m_clock.elapsedMs() - start, qint64(10 * (4 * 100 + 3 * 10) + 9 * 10));
}

void tst_UsbLink::readBlockWaitsTheReadTimeout()
{
    UsbLink link(m_clock);
    QVERIFY(link.Open());
    link.SetReadTimeout(250);
    qint64 start = m_clock.elapsedMs();
    QVERIFY(link.ReadBlock(8).isEmpty());
    QCOMPARE(m_clock.elapsedMs() - start, qint64(250));

    QVERIFY(m_device->reply("0123456789"));
    start = m_clock.elapsedMs();
    QCOMPARE(link.ReadBlock(8), QByteArray("01234567"));
    QCOMPARE(m_clock.elapsedMs(), start);
    char byte = 0;
    QVERIFY(link.ReadByteRetry(byte, 3));
    QCOMPARE(byte, '8');
}

void tst_UsbLink::signLinkWakesUpTwiceAndReads()
{
    auto usb = std::make_unique<UsbLink>(m_clock);
    QVERIFY(usb->Open());
    tallyhub::UsbSignLink link(std::move(usb));
    QVERIFY(link.isOpen());
    link.writeWakeUp();
    QVERIFY(link.write(QByteArray("\x01Z00\0X", 6)));
    QCOMPARE(m_device->sent(), QByteArray(20, '\0') + QByteArray("\x01Z00\0X", 6));

    QVERIFY(m_device->reply("\x01" "000\x04"));
    const tallyhub::SignLink::Reply reply = link.readReply(160);
    QVERIFY(reply.ended);
    QCOMPARE(reply.bytes, QByteArray("\x01" "000\x04"));
    QVERIFY(link.readReply(160).bytes.isEmpty());
    QVERIFY(!link.readReply(160).ended);

    link.close();
    QVERIFY(!link.isOpen());
    QVERIFY(!link.write("x"));
}

QTEST_GUILESS_MAIN(tst_UsbLink)
#include "tst_UsbLink.moc"
