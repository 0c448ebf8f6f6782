#include "tallyhub/queue/JobViewContents.h"

#include "tallyhub/queue/JobListView.h"
#include "tallyhub/queue/JobQueue.h"

#include <QTest>

using namespace tallyhub;
using namespace Qt::StringLiterals;

namespace {

JobEntry entry(int job, const QString &name, qint64 size)
{
    JobEntry e;
    e.jobNumber = job;
    e.jobNumberText = QString::number(job);
    e.fileName = name;
    e.fileSize = size;
    e.fileSizeText = QString::number(size);
    e.siteName = "Caf\xe9";
    e.address = "5551234";
    e.startHour = "0";
    e.stopHour = "0";
    return e;
}

} // namespace

class tst_JobViewContents : public QObject {
    Q_OBJECT
private slots:
    void estimate_data();
    void estimate();
    void sendWindow_data();
    void sendWindow();
    void showsFirstEntryAndEveryFile();
    void tcpipShowsAddressAndPort();
    void jobWithoutEntries();
    void portOpenError_data();
    void portOpenError();
};

void tst_JobViewContents::estimate_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("wireless");
    QTest::addColumn<int>("packetSize");
    QTest::addColumn<int>("packetDelay");
    QTest::addColumn<QString>("estimate");
    QTest::newRow("serial: 1500 x 10 / 9600 + 2") << 9600 << 0 << 150 << 3 << u"0:00:03"_s;
    QTest::newRow("wireless: 1 + (10 + 1) x 3 + 3") << 9600 << 1 << 150 << 3 << u"0:00:37"_s;
    QTest::newRow("minutes and hours") << 1 << 0 << 150 << 3 << u"4:10:02"_s;
    QTest::newRow("baud 0") << 0 << 0 << 150 << 3 << u"0:00:00"_s;
    QTest::newRow("packet size 0") << 9600 << 1 << 0 << 3 << u"0:00:00"_s;
}

void tst_JobViewContents::estimate()
{
    QFETCH(int, baud);
    QFETCH(int, wireless);
    QFETCH(int, packetSize);
    QFETCH(int, packetDelay);
    QFETCH(QString, estimate);
    JobQueue queue;
    for (auto [name, size] : {std::pair{u"config.tbl"_s, 1000}, std::pair{u"Hello.qvt"_s, 500}}) {
        JobEntry e = entry(12, name, size);
        e.baudRate = baud;
        e.wireless = wireless;
        e.packetSize = packetSize;
        e.packetDelay = packetDelay;
        queue.append(e);
    }
    QCOMPARE(jobViewContents(queue, 12).estimate, estimate);
}

void tst_JobViewContents::sendWindow_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    QTest::addColumn<QString>("text");
    QTest::newRow("8") << QByteArray("8") << QByteArray("17") << u"Will Send At: 8 AM"_s;
    QTest::newRow("15") << QByteArray("15") << QByteArray("23") << u"Will Send At: 3 PM"_s;
    QTest::newRow("12") << QByteArray("12") << QByteArray("18") << u"Will Send At: 12 AM"_s;
    QTest::newRow("equal hours") << QByteArray("0") << QByteArray("0") << QString();
    QTest::newRow("equal as numbers") << QByteArray("05") << QByteArray("5") << QString();
}

void tst_JobViewContents::sendWindow()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    QFETCH(QString, text);
    JobQueue queue;
    JobEntry e = entry(12, u"a.qvt"_s, 1);
    e.startHour = start;
    e.stopHour = stop;
    queue.append(e);
    QCOMPARE(jobViewContents(queue, 12).sendWindow, text);
}

void tst_JobViewContents::showsFirstEntryAndEveryFile()
{
    JobQueue queue;
    queue.append(entry(11, u"other.qvt"_s, 5));
    JobEntry first = entry(12, u"config.tbl"_s, 1000);
    first.portCode = 257;
    first.baudRate = 2400;
    first.dataBits = 8;
    first.parity = 'N';
    queue.append(first);
    JobEntry second = entry(12, u"Hello.qvt"_s, 500);
    second.baudRate = 9600;
    queue.append(second);

    const JobViewContents contents = jobViewContents(queue, 12);
    QCOMPARE(contents.caption, u"Job # 12"_s);
    QVERIFY(contents.found);
    QCOMPARE(contents.siteName, u"Café"_s);
    QCOMPARE(contents.phoneNumber, u"5551234"_s);
    QCOMPARE(contents.portName, u"LPT2"_s);
    QCOMPARE(contents.baudRate, u"2400"_s);
    QCOMPARE(contents.dataBits, u"8"_s);
    QCOMPARE(contents.parity, u"None"_s);
    QCOMPARE(contents.ipAddress, u"N/A"_s);
    QCOMPARE(contents.ipPort, u"N/A"_s);
    QCOMPARE(contents.fileLines, (QStringList{u"config.tbl\t1000"_s, u"Hello.qvt\t500"_s}));
    // 1500 bytes at the first entry's 2400 baud.
    QCOMPARE(contents.estimate, u"0:00:08"_s);
}

void tst_JobViewContents::tcpipShowsAddressAndPort()
{
    JobQueue queue;
    JobEntry e = entry(12, u"a.qvt"_s, 1);
    e.tcpip = 1;
    e.ipAddress = "10.0.0.5";
    e.ipPort = 3002;
    queue.append(e);
    const JobViewContents contents = jobViewContents(queue, 12);
    QCOMPARE(contents.ipAddress, u"10.0.0.5"_s);
    QCOMPARE(contents.ipPort, u"3002"_s);
    QCOMPARE(contents.parity, u"Even"_s);
}

void tst_JobViewContents::jobWithoutEntries()
{
    JobQueue queue;
    queue.append(entry(11, u"a.qvt"_s, 100));
    const JobViewContents contents = jobViewContents(queue, 12);
    QCOMPARE(contents.caption, u"Job # 12"_s);
    QVERIFY(!contents.found);
    QVERIFY(contents.siteName.isEmpty());
    QVERIFY(contents.fileLines.isEmpty());
    QCOMPARE(contents.estimate, u"0:00:00"_s);
}

void tst_JobViewContents::portOpenError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("COM1") << 1 << u"Unable to open port COM1."_s;
    QTest::newRow("COM9") << 9 << u"Unable to open port COM9."_s;
    QTest::newRow("printer port") << 256 << u"Unable to open port ."_s;
    QTest::newRow("0") << 0 << u"Unable to open port ."_s;
}

void tst_JobViewContents::portOpenError()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(portOpenErrorText(code), text);
}

QTEST_GUILESS_MAIN(tst_JobViewContents)
#include "tst_JobViewContents.moc"
