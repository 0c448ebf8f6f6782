#include "suite/profile/DeviceName.h"
#include "suite/profile/DriversFile.h"
#include "suite/profile/VenuebookProfile.h"
#include "tests/fixtures/TestFolders.h"

#include <QFile>
#include <QTest>

#include <functional>

using namespace suite::profile;
using platform::ProfileFile;
using namespace Qt::StringLiterals;

class tst_VenuebookReading : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void numberedListsStopAtTheFirstGap();
    void frameWindow_data();
    void frameWindow();
    void translationTable();
    void siteManagerDevice();
    void setupStartsWithTheListEntries_data();
    void setupStartsWithTheListEntries();
    void senderDevice_data();
    void senderDevice();
    void readsTheFileInTheWindowsFolder();
    void shippedDriversFile();

private:
    fixtures::TestFolders m_folders;
};

namespace {

VenuebookReading reading(const QByteArray &bytes)
{
    return VenuebookReading(ProfileFile::Snapshot::parse(bytes));
}

QString number(int value)
{
    return QString::number(value);
}

// Every reader of a single key, by name, with its answer as text.
const QHash<QString, std::function<QString(const VenuebookReading &)>> &readers()
{
    static const QHash<QString, std::function<QString(const VenuebookReading &)>> all{
        {u"SaveSchedule"_s, [](const VenuebookReading &r) { return number(r.saveSchedule()); }},
        {u"SaveScheduleCount"_s, [](const VenuebookReading &r) { return number(r.saveScheduleCount()); }},
        {u"TextLabel"_s, [](const VenuebookReading &r) { return number(r.textLabel()); }},
        {u"LockMessages"_s, [](const VenuebookReading &r) { return number(r.lockMessages()); }},
        {u"Compatibility"_s, [](const VenuebookReading &r) { return number(r.compatibility()); }},
        {u"xSplit"_s, [](const VenuebookReading &r) { return number(r.xSplit()); }},
        {u"ySplit"_s, [](const VenuebookReading &r) { return number(r.ySplit()); }},
        {u"columns of 301"_s,
         [](const VenuebookReading &r) {
             const MessageColumns c = r.messageColumns(301);
             return u"%1 %2 %3"_s.arg(c.name).arg(c.start).arg(c.stop);
         }},
        {u"FrameWnd"_s,
         [](const VenuebookReading &r) {
             const auto placement = r.frameWindow();
             return placement ? QString::fromLatin1(placement->text()) : u"none"_s;
         }},
        {u"ACKNACK"_s, [](const VenuebookReading &r) { return number(r.acknowledgements()); }},
        {u"Timeout"_s, [](const VenuebookReading &r) { return number(r.replyTimeout()); }},
        {u"Job"_s, [](const VenuebookReading &r) { return number(r.jobNumber()); }},
        {u"Use"_s, [](const VenuebookReading &r) { return number(r.translates()); }},
        {u"warning level 1"_s, [](const VenuebookReading &r) { return number(r.showsImmediateWarning(1)); }},
        {u"warning level 0"_s, [](const VenuebookReading &r) { return number(r.showsImmediateWarning(0)); }},
        {u"warning level 3"_s, [](const VenuebookReading &r) { return number(r.showsImmediateWarning(3)); }},
        {u"Groups"_s, [](const VenuebookReading &r) { return r.groups().join(u'|'); }},
        {u"Devices"_s, [](const VenuebookReading &r) { return r.devices().join(u'|'); }},
        {u"Default"_s, [](const VenuebookReading &r) { return r.defaultDevice(); }},
    };
    return all;
}

} // namespace

void tst_VenuebookReading::keys_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("expected");

    // The file the site setup wizard leaves: one device, every other key absent.
    const QByteArray wizard = "[Device A]\r\nPort=COM1\r\n[Devices]\r\nDevice1=Device A\r\n"
                              "[DefaultDevice]\r\nDefault=Device A\r\n";
    const QList<std::pair<QString, QString>> defaults{
        {u"SaveSchedule"_s, u"0"_s},     {u"SaveScheduleCount"_s, u"30"_s}, {u"TextLabel"_s, u"32"_s},
        {u"LockMessages"_s, u"1"_s},     {u"Compatibility"_s, u"0"_s},      {u"xSplit"_s, u"153"_s},
        {u"ySplit"_s, u"175"_s},         {u"columns of 301"_s, u"120 150 150"_s},
        {u"FrameWnd"_s, u"none"_s},      {u"ACKNACK"_s, u"1"_s},            {u"Timeout"_s, u"15"_s},
        {u"Job"_s, u"0"_s},              {u"Use"_s, u"0"_s},                {u"warning level 1"_s, u"1"_s},
        {u"warning level 0"_s, u"1"_s},  {u"Groups"_s, QString()},         {u"Devices"_s, QString()},
        {u"Default"_s, QString()},
    };
    for (const auto &[reader, expected] : defaults)
        QTest::addRow("%s absent", qPrintable(reader)) << QByteArray() << reader << expected;
    QTest::newRow("wizard's file: job counter from 0") << wizard << u"Job"_s << u"0"_s;
    QTest::newRow("wizard's file: its device") << wizard << u"Devices"_s << u"Device A"_s;
    QTest::newRow("wizard's file: its default") << wizard << u"Default"_s << u"Device A"_s;

    const auto settings = [](const char *lines) { return "[Settings]\r\n" + QByteArray(lines) + "\r\n"; };
    QTest::newRow("SaveSchedule on") << settings("SaveSchedule=1") << u"SaveSchedule"_s << u"1"_s;
    QTest::newRow("SaveScheduleCount") << settings("savescheduleCOUNT=5") << u"SaveScheduleCount"_s << u"5"_s;
    QTest::newRow("TextLabel") << settings("TextLabel=65") << u"TextLabel"_s << u"65"_s;
    QTest::newRow("LockMessages off") << settings("LockMessages=0") << u"LockMessages"_s << u"0"_s;
    QTest::newRow("empty value gives the default") << settings("LockMessages=") << u"LockMessages"_s << u"1"_s;
    QTest::newRow("Compatibility") << settings("Compatibility=3") << u"Compatibility"_s << u"3"_s;
    QTest::newRow("splits") << settings("xSplit=200") << u"xSplit"_s << u"200"_s;
    QTest::newRow("one column stored, two worked out")
        << settings("xStart=90") << u"columns of 301"_s << u"120 90 150"_s;
    QTest::newRow("every column stored")
        << settings("xName=1\r\nxStart=2\r\nxStop=3") << u"columns of 301"_s << u"1 2 3"_s;
    QTest::newRow("FrameWnd") << settings("FrameWnd=1,0,-1,-1,-8,-8,10,610,20,420") << u"FrameWnd"_s
                              << u"1,0,-1,-1,-8,-8,10,610,20,420"_s;
    QTest::newRow("ACKNACK 1 with more text") << settings("ACKNACK=1 yes") << u"ACKNACK"_s << u"1"_s;
    QTest::newRow("ACKNACK 2") << settings("ACKNACK=2") << u"ACKNACK"_s << u"0"_s;
    QTest::newRow("ACKNACK yes") << settings("ACKNACK=yes") << u"ACKNACK"_s << u"0"_s;
    QTest::newRow("ACKNACK empty") << settings("ACKNACK=") << u"ACKNACK"_s << u"0"_s;
    QTest::newRow("Timeout") << settings("Timeout=30") << u"Timeout"_s << u"30"_s;
    QTest::newRow("Timeout empty is 0") << settings("Timeout=") << u"Timeout"_s << u"0"_s;
    QTest::newRow("Timeout, 14 characters read")
        << settings("Timeout=0000000000000025") << u"Timeout"_s << u"0"_s;
    QTest::newRow("Timeout, 14 characters are enough")
        << settings("Timeout=00000000000025") << u"Timeout"_s << u"25"_s;
    QTest::newRow("Job") << QByteArray("[Job Number]\r\nJob=41\r\n") << u"Job"_s << u"41"_s;
    QTest::newRow("Use") << QByteArray("[Translation]\r\nUse=1\r\n") << u"Use"_s << u"1"_s;
    const QByteArray warnings = "[Warnings]\r\nImmediateDorvikII=0\r\nImmediateLumbra95=2\r\n";
    QTest::newRow("level 1 warning declined") << warnings << u"warning level 1"_s << u"0"_s;
    QTest::newRow("other levels: any non-zero value shows") << warnings << u"warning level 3"_s << u"1"_s;
    QTest::newRow("Default") << QByteArray("[DefaultDevice]\r\nDefault=Office\r\n") << u"Default"_s << u"Office"_s;
}

void tst_VenuebookReading::keys()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reader);
    QFETCH(QString, expected);
    QVERIFY(readers().contains(reader));
    QCOMPARE(readers()[reader](reading(file)), expected);
}

void tst_VenuebookReading::numberedListsStopAtTheFirstGap()
{
    const VenuebookReading profile = reading("[Groups]\r\nGroup1=North\r\nGroup2=South\r\nGroup4=West\r\n"
                                             "[Devices]\r\nDevice1=Modem\r\nDevice2=\r\nDevice3=Serial\r\n");
    QCOMPARE(profile.groups(), QStringList({u"North"_s, u"South"_s}));
    QCOMPARE(profile.devices(), QStringList({u"Modem"_s}));
}

void tst_VenuebookReading::frameWindow_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("read");
    QTest::newRow("ten numbers") << QByteArray("1,0,-1,-1,-8,-8,10,610,20,420") << true;
    QTest::newRow("blanks before numbers") << QByteArray("1, 0, -1, -1, -8, -8, 10, 610, 20, +420") << true;
    QTest::newRow("more after the tenth") << QByteArray("1,0,-1,-1,-8,-8,10,610,20,420,7 and so on") << true;
    QTest::newRow("nine numbers") << QByteArray("1,0,-1,-1,-8,-8,10,610,20") << false;
    QTest::newRow("blank before a comma") << QByteArray("1 ,0,-1,-1,-8,-8,10,610,20,420") << false;
    QTest::newRow("a field without digits") << QByteArray("1,,-1,-1,-8,-8,10,610,20,420") << false;
    QTest::newRow("a sign alone") << QByteArray("1,-,-1,-1,-8,-8,10,610,20,420") << false;
    QTest::newRow("beyond int") << QByteArray("1,0,-1,-1,-8,-8,10,610,20,2147483648") << false;
    QTest::newRow("least int") << QByteArray("1,0,-1,-1,-8,-8,10,610,20,-2147483648") << true;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_VenuebookReading::frameWindow()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, read);
    const auto placement = WindowPlacement::parse(value);
    QCOMPARE(placement.has_value(), read);
    if (placement) {
        // What is read is written back in the same form and reads the same again.
        QCOMPARE(WindowPlacement::parse(placement->text()), placement);
        QCOMPARE(placement->normalBottom, ProfileFile::leadingInteger(value.split(',').at(9)));
        QCOMPARE(placement->showState, 1);
    }
}

void tst_VenuebookReading::translationTable()
{
    const VenuebookReading profile = reading("[Translation]\r\nUse=1\r\n233=101\r\n65=-1\r\n66=x\r\n300=1\r\n");
    const std::array<quint8, 256> table = profile.translationTable();
    QCOMPARE(table[233], quint8(101));
    QCOMPARE(table[65], quint8(255)); // kept to 8 bits
    QCOMPARE(table[66], quint8(0));
    QCOMPARE(table[67], quint8(67)); // no key: the character itself
    QCOMPARE(table[0], quint8(0));
    QCOMPARE(table[255], quint8(255));
}

void tst_VenuebookReading::siteManagerDevice()
{
    // A device no section describes reads the defaults, kind serial, no port.
    ConnectionDevice missing = reading({}).device(u"Nowhere"_s);
    QCOMPARE(missing, ConnectionDevice());
    QVERIFY(missing.isSerial());
    QCOMPARE(missing.packetSize, 150);
    QCOMPARE(missing.packetDelay, 2);
    QCOMPARE(missing.ipPort, 3001);

    const ConnectionDevice pager = reading("[pager]\r\nPort=COM3\r\nModem=1\r\nWireless=2\r\nTCPIP=0\r\n"
                                           "Pager Header=\\002[CAP CODE]\r\nCarrier Phone Number=555\r\n"
                                           "PacketSize=80\r\nPacketDelay=\r\nIPPort=x\r\n")
                                       .device(u"PAGER"_s);
    QCOMPARE(pager.port, u"COM3"_s);
    QVERIFY(pager.modem && pager.wireless && !pager.tcpip);
    QVERIFY(!pager.isSerial());
    QCOMPARE(pager.pagerHeader, u"\\002[CAP CODE]"_s);
    QCOMPARE(pager.carrierPhoneNumber, u"555"_s);
    QCOMPARE(pager.packetSize, 80);
    QCOMPARE(pager.packetDelay, 2);
    QCOMPARE(pager.ipPort, 0);
}

void tst_VenuebookReading::setupStartsWithTheListEntries_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<QString>("dataFormat");
    QTest::newRow("as offered") << QByteArray("Port=COM2\r\nBaud Rate=38400\r\nData Format=8N1") << u"COM2"_s
                                << u"38400"_s << u"8N1"_s;
    QTest::newRow("without case") << QByteArray("Port=lpt1\r\nData Format=7e2") << u"LPT1"_s << QString() << u"7E2"_s;
    QTest::newRow("the first entry beginning with the value")
        << QByteArray("Port=COM\r\nBaud Rate=3\r\nData Format=8") << u"COM1"_s << u"300"_s << u"8N1"_s;
    QTest::newRow("not offered: no selection")
        << QByteArray("Port=COM5\r\nBaud Rate=19200\r\nData Format=8N2") << QString() << QString() << QString();
    QTest::newRow("missing") << QByteArray("Modem=0") << QString() << QString() << QString();
}

void tst_VenuebookReading::setupStartsWithTheListEntries()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, port);
    QFETCH(QString, baudRate);
    QFETCH(QString, dataFormat);
    const ConnectionDevice device = reading("[D]\r\n" + section + "\r\n").setupValues(u"D"_s);
    QCOMPARE(device.port, port);
    QCOMPARE(device.baudRate, baudRate);
    QCOMPARE(device.dataFormat, dataFormat);
}

void tst_VenuebookReading::senderDevice_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<SenderDevice>("expected");

    QTest::newRow("missing section: every default") << QByteArray() << SenderDevice();

    SenderDevice empties;
    empties.port.clear();
    empties.dataFormat.clear();
    empties.baudRate = 0;
    empties.packetSize = 0;
    empties.packetDelay = 0;
    empties.useTxDelay = 0;
    empties.useRtsCts = 0;
    QTest::newRow("empty texts are empty, their numbers 0; empty integers keep the default")
        << QByteArray("[D]\r\nPort=\r\nData Format=\r\nBaud Rate=\r\nPacketSize=\r\nPacketDelay=\r\n"
                      "UseTxDelay=\r\nUseRtsCts=\r\nIPPort=\r\nModem=\r\n")
        << empties;

    SenderDevice pager;
    pager.port = u"com3"_s;
    pager.baudRate = 2400;
    pager.wireless = 1;
    pager.pagerHeader = u"\\002[CAP CODE]"_s;
    pager.pagerTrailer = u"\\013"_s;
    pager.packetSize = 64;
    pager.packetNulls = 5;
    pager.flowControl = 1;
    QTest::newRow("wireless without modem reads the pager texts")
        << QByteArray("[D]\r\nPort=com3\r\nBaud Rate=2400 baud\r\nWireless=1\r\nPager Header=\\002[CAP CODE]\r\n"
                      "Pager Trailer=\\013\r\nPacketSize=64\r\nPacketNulls=5\r\nFlowControl=1\r\n")
        << pager;

    SenderDevice carrier;
    carrier.modem = 1;
    carrier.wireless = 1;
    carrier.carrierPhoneNumber = u"5551234"_s;
    carrier.dialPrefix = u"ATDT"_s;
    carrier.modemInitString = u"ATZ"_s;
    QTest::newRow("modem and wireless: no pager texts")
        << QByteArray("[D]\r\nModem=1\r\nWireless=1\r\nPager Header=H\r\nPager Trailer=T\r\n"
                      "Carrier Phone Number=5551234\r\nDial Prefix=ATDT\r\nModem Init String=ATZ\r\n")
        << carrier;

    SenderDevice usb;
    usb.usb = 1;
    usb.ipPort = 0;
    QTest::newRow("USB: modem, wireless, TCP/IP and IP port not read")
        << QByteArray("[D]\r\nUSB=1\r\nModem=1\r\nWireless=1\r\nTCPIP=1\r\nIPPort=4000\r\nPager Header=H\r\n") << usb;

    SenderDevice tcp;
    tcp.tcpip = 1;
    tcp.ipPort = 4000;
    QTest::newRow("TCP/IP") << QByteArray("[D]\r\nTCPIP=1\r\nIPPort=4000\r\n") << tcp;

    SenderDevice cut;
    cut.modemInitString = QString(99, u'i');
    cut.dialPrefix = QString(99, u'p');
    QTest::newRow("texts cut to 99 characters")
        << QByteArray("[D]\r\nModem Init String=" + QByteArray(150, 'i') + "\r\nDial Prefix=" + QByteArray(99, 'p')
                      + "\r\n")
        << cut;
}

void tst_VenuebookReading::senderDevice()
{
    QFETCH(QByteArray, section);
    QFETCH(SenderDevice, expected);
    const SenderDevice device = reading(section).senderDevice(u"d"_s);
    QCOMPARE(device.port, expected.port);
    QCOMPARE(device.dataFormat, expected.dataFormat);
    QCOMPARE(device.pagerHeader, expected.pagerHeader);
    QCOMPARE(device.ipPort, expected.ipPort);
    QVERIFY(device == expected);
}

void tst_VenuebookReading::readsTheFileInTheWindowsFolder()
{
    QFile file(m_folders.windows() + u"/venuebook.INI"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Job Number]\r\nJob=7\r\n");
    file.close();
    const VenuebookProfile profile = VenuebookProfile::inWindowsFolder();
    QCOMPARE(profile.path(), file.fileName());
    QCOMPARE(profile.read().jobNumber(), 7);
    QVERIFY(!profile.read().error());
}

void tst_VenuebookReading::shippedDriversFile()
{
    QCOMPARE(DriversFile::path(), m_folders.install() + u"/drivers.ini"_s);
    const QString shipped = QFINDTESTDATA("../../../suite/profile/data/drivers.ini");
    QVERIFY(!shipped.isEmpty());
    const DriversFile drivers(ProfileFile(shipped).read());
    QVERIFY(!drivers.error());
    const QStringList devices = drivers.devices();
    QVERIFY(devices.size() >= 3);

    // Each predefined device can be installed, and the three kinds are there.
    QStringList kinds;
    for (const QString &name : devices) {
        QVERIFY2(!DeviceName::unusable(name), qPrintable(name));
        QVERIFY(!drivers.copyOf(name).isEmpty());
        VenuebookProfile profile = VenuebookProfile::inWindowsFolder();
        QFile::remove(profile.path());
        QVERIFY(profile.addPredefined({name}, drivers).isDone());
        const ConnectionDevice device = profile.read().device(name);
        if (device.isSerial() && device.baudRate == u"9600"_s && device.dataFormat == u"7E2"_s)
            kinds.append(u"serial"_s);
        else if (device.modem && !device.wireless && !device.tcpip)
            kinds.append(u"modem"_s);
        else if (device.tcpip && device.ipPort == 3001)
            kinds.append(u"tcpip"_s);
        QCOMPARE(profile.read().devices(), QStringList({name}));
    }
    QVERIFY(kinds.contains(u"serial"_s));
    QVERIFY(kinds.contains(u"modem"_s));
    QVERIFY(kinds.contains(u"tcpip"_s));
}

QTEST_GUILESS_MAIN(tst_VenuebookReading)
#include "tst_VenuebookReading.moc"
