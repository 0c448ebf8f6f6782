#include "tallyhub/queue/JobEntry.h"

#include "suite/profile/VenuebookReading.h"

#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tallyhub;
using suite::profile::SenderDevice;
using namespace Qt::StringLiterals;

namespace {

SenderDevice deviceOf(const QByteArray &section)
{
    return suite::profile::VenuebookReading(platform::ProfileFile::Snapshot::parse("[D]\r\n" + section))
        .senderDevice(QStringLiteral("D"));
}

JobLine lineFor(const QByteArray &address)
{
    return parseJobLine("12 \"Site\" \"D\" \"" + address + "\" 1 0 8 17 -5");
}

} // namespace

class tst_JobEntry : public QObject {
    Q_OBJECT
private slots:
    void portCode_data();
    void portCode();
    void dataFormat_data();
    void dataFormat();
    void pagerEscapes_data();
    void pagerEscapes();
    void pagerTexts_data();
    void pagerTexts();
    void entryCarriesLineAndDevice();
    void ipAddressAndUsb_data();
    void ipAddressAndUsb();
    void measure();

private:
    fixtures::TestFolders m_folders;
};

void tst_JobEntry::portCode_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("code");
    QTest::newRow("COM1") << u"COM1"_s << 1;
    QTest::newRow("com3 in lower case") << u"com3"_s << 3;
    QTest::newRow("COM9") << u"COM9"_s << 9;
    QTest::newRow("COM10") << u"COM10"_s << 1;
    QTest::newRow("COM0") << u"COM0"_s << 1;
    QTest::newRow("LPT1") << u"LPT1"_s << 256;
    QTest::newRow("lpt3") << u"lpt3"_s << 258;
    QTest::newRow("LPT4") << u"LPT4"_s << 1;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("other name") << u"USB"_s << 1;
}

void tst_JobEntry::portCode()
{
    QFETCH(QString, port);
    QFETCH(int, code);
    QCOMPARE(portCodeOf(port), code);
}

void tst_JobEntry::dataFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<char>("parity");
    QTest::newRow("8N1") << u"8N1"_s << 8 << 'N';
    QTest::newRow("8n1") << u"8n1"_s << 8 << 'N';
    QTest::newRow("7E2") << u"7E2"_s << 7 << 'E';
    QTest::newRow("empty") << QString() << 7 << 'E';
    QTest::newRow("8 alone") << u"8"_s << 8 << 'E';
    QTest::newRow("7N1") << u"7N1"_s << 7 << 'N';
    QTest::newRow("8O1") << u"8O1"_s << 8 << 'E';
}

void tst_JobEntry::dataFormat()
{
    QFETCH(QString, format);
    QFETCH(int, dataBits);
    QFETCH(char, parity);
    QCOMPARE(dataBitsOf(format), dataBits);
    QCOMPARE(parityOf(format), parity);
}

void tst_JobEntry::pagerEscapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("plain") << QByteArray("ATDT") << QByteArray("ATDT");
    QTest::newRow("two backslashes") << QByteArray("a\\\\b") << QByteArray("a\\b");
    QTest::newRow("one digit") << QByteArray("\\2x") << QByteArray("\x02x");
    QTest::newRow("two digits") << QByteArray("\\13") << QByteArray("\r");
    QTest::newRow("three digits") << QByteArray("\\255") << QByteArray("\xff");
    QTest::newRow("leading zeros") << QByteArray("\\0021") << QByteArray("\x02" "1");
    QTest::newRow("above 255 keeps the third digit") << QByteArray("\\300") << QByteArray("\x1e" "0");
    QTest::newRow("256") << QByteArray("\\256") << QByteArray("\x19" "6");
    QTest::newRow("four digits") << QByteArray("\\1234") << QByteArray("{4");
    QTest::newRow("other character") << QByteArray("\\x") << QByteArray("\0x", 2);
    QTest::newRow("at the end") << QByteArray("ab\\") << QByteArray("ab\0", 3);
    QTest::newRow("bytes above 127") << QByteArray("\xe9\\233") << QByteArray("\xe9\xe9");
}

void tst_JobEntry::pagerEscapes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decoded);
    QCOMPARE(DecodePagerEscapes(text), decoded);
}

void tst_JobEntry::pagerTexts_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("trailer");
    QTest::newRow("escapes and the CAP code")
        << QByteArray("Wireless=1\r\nPager Header=\\02[CAP CODE]\\13\r\nPager Trailer=\\\\[CAP CODE][CAP CODE]\r\n")
        << QByteArray("\x02" "1234\r") << QByteArray("\\1234[CAP CODE]");
    QTest::newRow("a modem has no pager texts")
        << QByteArray("Wireless=1\r\nModem=1\r\nPager Header=\\02[CAP CODE]\r\n") << QByteArray() << QByteArray();
    QTest::newRow("not wireless") << QByteArray("Pager Header=\\02[CAP CODE]\r\n") << QByteArray() << QByteArray();
    QTest::newRow("no CAP code") << QByteArray("Wireless=1\r\nPager Header=\\1\r\n") << QByteArray("\x01")
                                 << QByteArray();
}

void tst_JobEntry::pagerTexts()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, trailer);
    const JobEntry entry = makeJobEntry(lineFor("1234"), deviceOf(section), u"config.tbl"_s);
    QCOMPARE(entry.pagerHeader, header);
    QCOMPARE(entry.pagerTrailer, trailer);
}

void tst_JobEntry::entryCarriesLineAndDevice()
{
    const SenderDevice device = deviceOf("Port=com4\r\nBaud Rate=2400\r\nData Format=8N1\r\nPacketSize=64\r\n"
                                         "PacketDelay=5\r\nModem=1\r\nModem Init String=ATZ\r\n"
                                         "Dial Prefix=9,\r\nCarrier Phone Number=555\r\n");
    const JobEntry entry = makeJobEntry(lineFor("5551234"), device, u"Hello.qvt"_s);
    QCOMPARE(entry.jobNumber, 12);
    QCOMPARE(entry.jobNumberText, u"12"_s);
    QCOMPARE(entry.fileName, u"Hello.qvt"_s);
    QCOMPARE(entry.siteName, QByteArray("Site"));
    QCOMPARE(entry.deviceName, QByteArray("D"));
    QCOMPARE(entry.address, QByteArray("5551234"));
    QCOMPARE(entry.errorCheck, 1);
    QCOMPARE(entry.dataCompress, 0);
    QCOMPARE(entry.startHour, QByteArray("8"));
    QCOMPARE(entry.stopHour, QByteArray("17"));
    QCOMPARE(entry.hourOffset, QByteArray("-5"));
    QCOMPARE(entry.portCode, 4);
    QCOMPARE(entry.baudRate, 2400);
    QCOMPARE(entry.dataBits, 8);
    QCOMPARE(entry.parity, 'N');
    QCOMPARE(entry.packetSize, 64);
    QCOMPARE(entry.packetDelay, 5);
    QCOMPARE(entry.modem, 1);
    QCOMPARE(entry.modemInitString, u"ATZ"_s);
    QCOMPARE(entry.dialPrefix, u"9,"_s);
    QCOMPARE(entry.carrierPhoneNumber, u"555"_s);
    QCOMPARE(entry.ipAddress, QByteArray("127.0.0.1"));
    QCOMPARE(entry.ipPort, 3001);
}

void tst_JobEntry::ipAddressAndUsb_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("ipAddress");
    QTest::addColumn<int>("ipPort");
    QTest::addColumn<int>("tcpip");
    QTest::newRow("TCP/IP") << QByteArray("TCPIP=1\r\nIPPort=3002\r\n") << QByteArray("10.0.0.5") << 3002 << 1;
    QTest::newRow("serial") << QByteArray("IPPort=3002\r\n") << QByteArray("127.0.0.1") << 3002 << 0;
    QTest::newRow("USB reads no TCP/IP keys")
        << QByteArray("USB=1\r\nTCPIP=1\r\nIPPort=3002\r\n") << QByteArray("127.0.0.1") << 0 << 0;
}

void tst_JobEntry::ipAddressAndUsb()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, ipAddress);
    QFETCH(int, ipPort);
    QFETCH(int, tcpip);
    const JobEntry entry = makeJobEntry(lineFor("10.0.0.5"), deviceOf(section), u"config.tbl"_s);
    QCOMPARE(entry.ipAddress, ipAddress);
    QCOMPARE(entry.ipPort, ipPort);
    QCOMPARE(entry.tcpip, tcpip);
}

void tst_JobEntry::measure()
{
    const QString folder = QDir(m_folders.install()).filePath(u"12"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(u"Hello.qvt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'x'));
    file.close();

    JobEntry entry = makeJobEntry(lineFor("1"), SenderDevice(), u"Hello.qvt"_s);
    entry.bytesSent = 99;
    MeasureJobEntry(entry, folder);
    QCOMPARE(entry.fileSize, 1234);
    QCOMPARE(entry.fileSizeText, u"1234"_s);
    QCOMPARE(entry.bytesSent, 0);

    entry.fileName = u"missing.qvg"_s;
    MeasureJobEntry(entry, folder);
    QCOMPARE(entry.fileSize, 0);
    QCOMPARE(entry.fileSizeText, u"0"_s);
}

QTEST_GUILESS_MAIN(tst_JobEntry)
#include "tst_JobEntry.moc"
