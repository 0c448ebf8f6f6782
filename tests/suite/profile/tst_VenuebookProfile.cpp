#include "suite/profile/VenuebookProfile.h"
#include "tests/fixtures/TestFolders.h"

#include "platform/FileLock.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using namespace suite::profile;
using platform::ProfileFile;
using namespace Qt::StringLiterals;
using Outcome = ProfileResult::Outcome;
using SiteDevices = QMap<QString, QString>; // site name -> its device

namespace {

// The site database as the device operations see it.
class FakeSites : public DeviceUsers {
public:
    explicit FakeSites(SiteDevices sites) : devices(std::move(sites)) {}

    QStringList sitesUsing(const QString &device) override
    {
        if (failLookup)
            throw platform::RunTimeError(platform::RunTimeError::PathFileAccess);
        QStringList using_;
        for (auto site = devices.cbegin(); site != devices.cend(); ++site) {
            if (site.value().compare(device, Qt::CaseInsensitive) == 0)
                using_.append(site.key());
        }
        return using_;
    }

    // A failing call has rewritten its first site when it raises.
    void setDevice(const QStringList &sites, const QString &device) override
    {
        ++setCalls;
        for (const QString &site : sites) {
            devices[site] = device;
            if (failingSets > 0) {
                --failingSets;
                throw platform::RunTimeError(platform::RunTimeError::DiskFull);
            }
        }
    }

    SiteDevices devices;
    bool failLookup = false;
    int failingSets = 0;
    int setCalls = 0;
};

ConnectionDevice serial(const QString &port, const QString &baudRate, const QString &dataFormat)
{
    ConnectionDevice device;
    device.port = port;
    device.baudRate = baudRate;
    device.dataFormat = dataFormat;
    return device;
}

} // namespace

class tst_VenuebookProfile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void settingsWrites_data();
    void settingsWrites();
    void addPredefined_data();
    void addPredefined();
    void rewriteDevice_data();
    void rewriteDevice();
    void rewriteRefusals_data();
    void rewriteRefusals();
    void removeDevice_data();
    void removeDevice();
    void renameDevice_data();
    void renameDevice();
    void renameRefusals_data();
    void renameRefusals();
    void renameKeepsSitesAndFileTogether_data();
    void renameKeepsSitesAndFileTogether();
    void addCustomDevice_data();
    void addCustomDevice();
    void defaultDevice_data();
    void defaultDevice();
    void refusedNames_data();
    void refusedNames();
    void acceptedNames_data();
    void acceptedNames();
    void failedWriteSaysWhyAndKeepsTheFile();

private:
    void put(const QByteArray &bytes); // null: no file
    QByteArray contents() const;       // null: no file
    VenuebookProfile profile() const { return VenuebookProfile(ProfileFile(m_path)); }

    fixtures::TestFolders m_folders;
    QString m_path;
};

void tst_VenuebookProfile::init()
{
    m_path = QDir(m_folders.windows()).filePath(u"Venuebook.ini"_s);
    QFile::remove(m_path);
    QFile::remove(platform::FileLock::lockFileOf(m_path));
}

void tst_VenuebookProfile::put(const QByteArray &bytes)
{
    QFile::remove(m_path);
    QFile file(m_path);
    if (!bytes.isNull())
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray tst_VenuebookProfile::contents() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Settings -------------------------------------------------------------------------------

void tst_VenuebookProfile::settingsWrites_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("after");

    const QByteArray settings = "[Settings]\r\nSaveSchedule=0\r\nxSplit=153\r\n";
    QTest::newRow("save schedule") << settings << u"setSaveSchedule"_s
                                   << QByteArray("[Settings]\r\nSaveSchedule=1\r\nxSplit=153\r\n");
    QTest::newRow("compatibility, into a new file")
        << QByteArray() << u"setCompatibility"_s << QByteArray("[Settings]\r\nCompatibility=3\r\n");
    QTest::newRow("splits") << settings << u"setSplits"_s
                            << QByteArray("[Settings]\r\nSaveSchedule=0\r\nxSplit=210\r\nySplit=-4\r\n");
    QTest::newRow("message columns") << QByteArray() << u"setMessageColumns"_s
                                     << QByteArray("[Settings]\r\nxName=120\r\nxStart=75\r\nxStop=76\r\n");
    QTest::newRow("window placement") << QByteArray() << u"setFrameWindow"_s
                                      << QByteArray("[Settings]\r\nFrameWnd=1,0,-1,-1,-8,-8,10,610,20,420\r\n");
    QTest::newRow("level 1 warning declined")
        << QByteArray() << u"declineImmediateWarning 1"_s << QByteArray("[Warnings]\r\nImmediateDorvikII=0\r\n");
    QTest::newRow("other levels' warning declined")
        << QByteArray() << u"declineImmediateWarning 4"_s << QByteArray("[Warnings]\r\nImmediateLumbra95=0\r\n");
    QTest::newRow("groups written whole, empty names left out")
        << QByteArray("[Groups]\r\nGroup1=Old\r\nGroup2=Older\r\n[Devices]\r\nDevice1=A\r\n") << u"setGroups"_s
        << QByteArray("[Devices]\r\nDevice1=A\r\n[Groups]\r\nGroup1=North\r\nGroup2=South\r\n");
    QTest::newRow("job number taken") << QByteArray("[Job Number]\r\nJob=41\r\n") << u"takeJobNumber 41"_s
                                      << QByteArray("[Job Number]\r\nJob=42\r\n");
    QTest::newRow("first job number") << QByteArray() << u"takeJobNumber 0"_s
                                      << QByteArray("[Job Number]\r\nJob=1\r\n");
}

void tst_VenuebookProfile::settingsWrites()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, operation);
    QFETCH(QByteArray, after);
    put(before);
    VenuebookProfile venuebook = profile();
    const QHash<QString, std::function<ProfileResult()>> operations{
        {u"setSaveSchedule"_s, [&] { return venuebook.setSaveSchedule(true); }},
        {u"setCompatibility"_s, [&] { return venuebook.setCompatibility(3); }},
        {u"setSplits"_s, [&] { return venuebook.setSplits(210, -4); }},
        {u"setMessageColumns"_s, [&] { return venuebook.setMessageColumns({120, 75, 76}); }},
        {u"setFrameWindow"_s, [&] { return venuebook.setFrameWindow({1, 0, -1, -1, -8, -8, 10, 610, 20, 420}); }},
        {u"declineImmediateWarning 1"_s, [&] { return venuebook.declineImmediateWarning(1); }},
        {u"declineImmediateWarning 4"_s, [&] { return venuebook.declineImmediateWarning(4); }},
        {u"setGroups"_s, [&] { return venuebook.setGroups({u"North"_s, QString(), u"South"_s}); }},
    };
    if (operation.startsWith(u"takeJobNumber"_s)) {
        int number = -1;
        const ProfileResult result = venuebook.takeJobNumber(number);
        QVERIFY(result.isDone());
        QCOMPARE(number, operation.section(u' ', 1).toInt());
    } else {
        QVERIFY(operations.contains(operation));
        const ProfileResult result = operations[operation]();
        QVERIFY2(result.isDone(), qPrintable(result.messages().join(u'\n')));
        QVERIFY(result.messages().isEmpty());
    }
    QCOMPARE(contents(), after);
}

// Add ------------------------------------------------------------------------------------

void tst_VenuebookProfile::addPredefined_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("drivers");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("notices");

    QTest::newRow("serial into a new file")
        << QByteArray()
        << QByteArray("[Devices]\r\nDevice1=Serial\r\n[Serial]\r\nPort=COM2\r\nBaud Rate=9600\r\nData Format=7E2\r\n"
                      "Modem=0\r\nWireless=0\r\nTCPIP=0\r\nUSB=1\r\n")
        << QStringList{u"Serial"_s}
        << QByteArray("[Serial]\r\nPort=COM2\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\nWireless=0\r\n"
                      "TCPIP=0\r\n[Devices]\r\nDevice1=Serial\r\n")
        << QStringList();

    QTest::newRow("each kind: the keys of its kind, in order, missing ones left out")
        << QByteArray("[Devices]\r\nDevice1=Serial\r\n[Serial]\r\nPort=COM1\r\n")
        << QByteArray("[Devices]\r\nDevice1=Pager by modem\r\nDevice2=Pager\r\nDevice3=Network\r\n"
                      "[Pager by modem]\r\nTCPIP=0\r\nCarrier Phone Number=5551234\r\nPort=COM1\r\nModem=1\r\n"
                      "Dial Prefix=ATDT\r\nModem Init String=NotFound\r\nWireless=1\r\nPager Header=\\002[CAP CODE]\r\n"
                      "Pager Trailer=\\013\r\nPacketSize=80\r\nIPPort=3001\r\n"
                      // "Modem" missing reads -1, which is not 0: the modem keys come along.
                      "[Pager]\r\nWireless=1\r\nPager Header=[CAP CODE]\r\nDial Prefix=ATDT\r\n"
                      "Carrier Phone Number=555\r\n"
                      "[Network]\r\nModem=0\r\nDial Prefix=ATDT\r\nWireless=0\r\nPacketSize=80\r\nTCPIP=1\r\n"
                      "IPPort=3001 x\r\n")
        << QStringList{u"Network"_s, u"Pager by modem"_s, u"Pager"_s}
        << QByteArray("[Devices]\r\nDevice1=Serial\r\nDevice2=Network\r\nDevice3=Pager by modem\r\nDevice4=Pager\r\n"
                      "[Serial]\r\nPort=COM1\r\n"
                      "[Network]\r\nModem=0\r\nWireless=0\r\nTCPIP=1\r\nIPPort=3001 x\r\n"
                      "[Pager by modem]\r\nPort=COM1\r\nModem=1\r\nDial Prefix=ATDT\r\nWireless=1\r\n"
                      "Pager Header=\\002[CAP CODE]\r\nPager Trailer=\\013\r\nPacketSize=80\r\nPacketDelay=2\r\n"
                      "TCPIP=0\r\nCarrier Phone Number=5551234\r\n"
                      "[Pager]\r\nDial Prefix=ATDT\r\nWireless=1\r\nPager Header=[CAP CODE]\r\nPacketSize=150\r\n"
                      "PacketDelay=2\r\n")
        << QStringList();

    QTest::newRow("already installed is skipped, the others added at the first gap")
        << QByteArray("[Devices]\r\nDevice1=serial\r\nDevice3=Hidden\r\n[serial]\r\nPort=COM1\r\n")
        << QByteArray("[Devices]\r\nDevice1=Serial\r\nDevice2=Modem\r\n[Serial]\r\nPort=COM4\r\n"
                      "[Modem]\r\nModem=1\r\nWireless=0\r\nTCPIP=0\r\n")
        << QStringList{u"Serial"_s, u"Modem"_s, u"MODEM"_s}
        << QByteArray("[Devices]\r\nDevice1=serial\r\nDevice3=Hidden\r\nDevice2=Modem\r\n[serial]\r\nPort=COM1\r\n"
                      "[Modem]\r\nModem=1\r\nWireless=0\r\nTCPIP=0\r\n")
        << QStringList{u"The connection device Serial is already installed."_s,
                       u"The connection device MODEM is already installed."_s};

    QTest::newRow("a section left over under the name is replaced; values of at most 255 characters")
        << QByteArray("[Devices]\r\nDevice1=A\r\n[Network]\r\nUSB=1\r\nPort=COM9\r\n[A]\r\nPort=COM1\r\n")
        << QByteArray("[Devices]\r\nDevice1=Network\r\n[Network]\r\nPort=COM3\r\nData Format=" + QByteArray(300, 'x')
                      + "\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n")
        << QStringList{u"Network"_s}
        << QByteArray("[Devices]\r\nDevice1=A\r\nDevice2=Network\r\n[A]\r\nPort=COM1\r\n[Network]\r\nPort=COM3\r\n"
                      "Data Format="
                      + QByteArray(255, 'x') + "\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n")
        << QStringList();

    QTest::newRow("a device drivers.ini lacks gets only what the missing keys imply")
        << QByteArray() << QByteArray("[Devices]\r\nDevice1=Ghost\r\n") << QStringList{u"Ghost"_s}
        << QByteArray("[Ghost]\r\nPacketSize=150\r\nPacketDelay=2\r\n[Devices]\r\nDevice1=Ghost\r\n") << QStringList();

    QTest::newRow("nothing selected writes nothing") << QByteArray() << QByteArray() << QStringList() << QByteArray()
                                                     << QStringList();
}

void tst_VenuebookProfile::addPredefined()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, drivers);
    QFETCH(QStringList, selected);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, notices);
    put(before);
    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.addPredefined(selected, DriversFile(ProfileFile::Snapshot::parse(drivers)));
    QCOMPARE(result.outcome(), Outcome::Done);
    QCOMPARE(result.messages(), notices);
    QCOMPARE(contents(), after);
    QCOMPARE(QFile::exists(m_path), !after.isNull());
    // Adding sets no default.
    QCOMPARE(venuebook.read().defaultDevice(), QString());
}

// Setup's OK -----------------------------------------------------------------------------

void tst_VenuebookProfile::rewriteDevice_data()
{
    QTest::addColumn<ConnectionDevice>("values");
    QTest::addColumn<QByteArray>("section"); // as written, at the end of the file

    ConnectionDevice plain = serial(QString(), u"9600"_s, u"7E2"_s);
    plain.dialPrefix = u"kept out"_s;
    plain.pagerHeader = u"kept out"_s;
    plain.carrierPhoneNumber = u"kept out"_s;
    QTest::newRow("serial, no port selected") << plain
                                              << QByteArray("Port=\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\n"
                                                            "Wireless=0\r\nTCPIP=0\r\n");

    ConnectionDevice modem = serial(u"COM2"_s, u"2400"_s, u"8N1"_s);
    modem.modem = true;
    modem.dialPrefix = u"ATDT9,"_s;
    modem.modemInitString = u"ATZ"_s;
    modem.pagerTrailer = u"kept out"_s;
    QTest::newRow("modem") << modem
                           << QByteArray("Port=COM2\r\nBaud Rate=2400\r\nData Format=8N1\r\nModem=1\r\n"
                                         "Dial Prefix=ATDT9,\r\nModem Init String=ATZ\r\nWireless=0\r\nTCPIP=0\r\n");

    ConnectionDevice pager = serial(u"COM1"_s, u"9600"_s, u"7E2"_s);
    pager.wireless = true;
    pager.pagerHeader = u"\\002[CAP CODE]"_s;
    pager.packetSize = 100;
    pager.packetDelay = 5;
    QTest::newRow("wireless") << pager
                              << QByteArray("Port=COM1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\nWireless=1\r\n"
                                            "Pager Header=\\002[CAP CODE]\r\nPager Trailer=\r\nPacketSize=100\r\n"
                                            "PacketDelay=5\r\nTCPIP=0\r\n");

    ConnectionDevice carrier = pager;
    carrier.modem = true;
    carrier.carrierPhoneNumber = u"5551234"_s;
    QTest::newRow("modem and wireless")
        << carrier
        << QByteArray("Port=COM1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=1\r\nDial Prefix=\r\n"
                      "Modem Init String=\r\nWireless=1\r\nPager Header=\\002[CAP CODE]\r\nPager Trailer=\r\n"
                      "PacketSize=100\r\nPacketDelay=5\r\nCarrier Phone Number=5551234\r\nTCPIP=0\r\n");

    ConnectionDevice network = serial(u"COM1"_s, u"9600"_s, u"7E2"_s);
    network.tcpip = true;
    network.ipPort = 4001;
    QTest::newRow("TCP/IP") << network
                            << QByteArray("Port=COM1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\nWireless=0\r\n"
                                          "TCPIP=1\r\nIPPort=4001\r\n");
}

void tst_VenuebookProfile::rewriteDevice()
{
    QFETCH(ConnectionDevice, values);
    QFETCH(QByteArray, section);
    // Hand-typed keys, the IP address among them, are gone afterwards.
    put("[Devices]\r\nDevice1=Old\r\n[Old]\r\nPort=COM5\r\nBaud Rate=9600\r\nUSB=1\r\nPacketNulls=2\r\n"
        "IPAddress=10.0.0.1\r\nTCPIP=1\r\nIPPort=4000\r\n[DefaultDevice]\r\nDefault=Old\r\n");
    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.rewriteDevice(u"old"_s, values);
    QVERIFY2(result.isDone(), qPrintable(result.messages().join(u'\n')));
    QCOMPARE(contents(), "[Devices]\r\nDevice1=Old\r\n[DefaultDevice]\r\nDefault=Old\r\n[old]\r\n" + section);
}

void tst_VenuebookProfile::rewriteRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ConnectionDevice>("values");
    QTest::addColumn<QString>("refusal");
    const ConnectionDevice plain = serial(u"COM1"_s, u"9600"_s, u"7E2"_s);
    ConnectionDevice carrier = plain;
    carrier.modem = true;
    carrier.wireless = true;
    QTest::newRow("nothing selected") << QString() << plain << VenuebookProfile::noSelection();
    QTest::newRow("not a device of the list") << u"Other"_s << plain << VenuebookProfile::noSelection();
    QTest::newRow("modem and wireless without a carrier phone number")
        << u"Old"_s << carrier << u"A modem, wireless connection device requires a carrier phone number."_s;
}

void tst_VenuebookProfile::rewriteRefusals()
{
    QFETCH(QString, name);
    QFETCH(ConnectionDevice, values);
    QFETCH(QString, refusal);
    const QByteArray before = "[Devices]\r\nDevice1=Old\r\n[Old]\r\nPort=COM1\r\n[Other]\r\nPort=COM2\r\n";
    put(before);
    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.rewriteDevice(name, values);
    QCOMPARE(result.outcome(), Outcome::Refused);
    QCOMPARE(result.messages(), QStringList{refusal});
    QCOMPARE(contents(), before);
}

// Remove ---------------------------------------------------------------------------------

void tst_VenuebookProfile::removeDevice_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<SiteDevices>("sites");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("message");

    const QByteArray three = "[Devices]\r\nDevice1=Zeta\r\nDevice2=alpha\r\nDevice3=Mid\r\nDevice5=Hidden\r\n"
                             "[DefaultDevice]\r\nDefault=MID\r\n[Zeta]\r\nPort=COM1\r\n[Mid]\r\nPort=COM2\r\n"
                             "[alpha]\r\nPort=COM3\r\n";
    QTest::newRow("removed; the rest written again in list order; the default goes")
        << three << u"Mid"_s << SiteDevices{{u"North"_s, u"Zeta"_s}} << int(Outcome::Done)
        << QByteArray("[DefaultDevice]\r\n[Zeta]\r\nPort=COM1\r\n[alpha]\r\nPort=COM3\r\n"
                      "[Devices]\r\nDevice1=alpha\r\nDevice2=Zeta\r\n")
        << QString();
    QTest::newRow("a device that is not the default leaves it")
        << three << u"zeta"_s << SiteDevices() << int(Outcome::Done)
        << QByteArray("[DefaultDevice]\r\nDefault=MID\r\n[Mid]\r\nPort=COM2\r\n[alpha]\r\nPort=COM3\r\n"
                      "[Devices]\r\nDevice1=alpha\r\nDevice2=Mid\r\n")
        << QString();
    QTest::newRow("refused while a site uses it (without case)")
        << three << u"Mid"_s << SiteDevices{{u"North"_s, u"Zeta"_s}, {u"South"_s, u"mid"_s}} << int(Outcome::Refused)
        << three << u"You cannot remove a connection device that is being used by a site."_s;
    QTest::newRow("the only device: no list and no default are left")
        << QByteArray("[Devices]\r\nDevice1=A\r\n[DefaultDevice]\r\nDefault=A\r\n[A]\r\nPort=COM1\r\n") << u"A"_s
        << SiteDevices() << int(Outcome::Done) << QByteArray("[DefaultDevice]\r\n") << QString();
    QTest::newRow("nothing selected") << three << QString() << SiteDevices() << int(Outcome::Refused) << three
                                      << VenuebookProfile::noSelection();
    QTest::newRow("a device after the gap is not in the list")
        << three << u"Hidden"_s << SiteDevices() << int(Outcome::Refused) << three << VenuebookProfile::noSelection();
    QTest::newRow("the site database cannot be read")
        << three << u"Mid"_s << SiteDevices{{u"?"_s, u"fail"_s}} << int(Outcome::Failed) << three
        << u"The site database could not be changed: 75 Path/File access error"_s;
}

void tst_VenuebookProfile::removeDevice()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(SiteDevices, sites);
    QFETCH(int, outcome);
    QFETCH(QByteArray, after);
    QFETCH(QString, message);
    put(before);
    FakeSites users(sites);
    users.failLookup = sites.value(u"?"_s) == u"fail"_s;
    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.removeDevice(name, users);
    QCOMPARE(int(result.outcome()), outcome);
    QCOMPARE(result.messages(), message.isNull() ? QStringList() : QStringList{message});
    QCOMPARE(contents(), after);
    QCOMPARE(users.setCalls, 0);
}

// Rename ---------------------------------------------------------------------------------

void tst_VenuebookProfile::renameDevice_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<SiteDevices>("sitesBefore");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<SiteDevices>("sitesAfter");

    QTest::newRow("TCP/IP default device: keys, IP address, default and list follow")
        << QByteArray("[Devices]\r\nDevice1=Net\r\nDevice2=Backup\r\n[DefaultDevice]\r\nDefault=net\r\n"
                      "[Net]\r\nPort=COM1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\nDial Prefix=ATDT\r\n"
                      "Wireless=0\r\nTCPIP=1\r\nIPAddress=10.0.0.9\r\nIPPort=4000\r\nUSB=1\r\n"
                      "[Backup]\r\nPort=COM2\r\n")
        << u"Net"_s << u"Alpha Net"_s
        << SiteDevices{{u"North"_s, u"NET"_s}, {u"South"_s, u"Backup"_s}, {u"West"_s, u"net"_s}}
        << QByteArray("[DefaultDevice]\r\nDefault=Alpha Net\r\n[Backup]\r\nPort=COM2\r\n"
                      "[Alpha Net]\r\nPort=COM1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\nWireless=0\r\n"
                      "TCPIP=1\r\nIPAddress=10.0.0.9\r\nIPPort=4000\r\n"
                      "[Devices]\r\nDevice1=Alpha Net\r\nDevice2=Backup\r\n")
        << SiteDevices{{u"North"_s, u"Alpha Net"_s}, {u"South"_s, u"Backup"_s}, {u"West"_s, u"Alpha Net"_s}};

    QTest::newRow("modem and wireless, with the site manager's defaults; the IP address stays behind")
        << QByteArray("[Devices]\r\nDevice1=Pager\r\n[DefaultDevice]\r\nDefault=Other\r\n"
                      "[Pager]\r\nModem=1\r\nWireless=1\r\nCarrier Phone Number=555\r\nPacketDelay=\r\n"
                      "IPAddress=1.2.3.4\r\n")
        << u"Pager"_s << u"Pager 2"_s << SiteDevices{{u"North"_s, u"Office"_s}}
        << QByteArray("[DefaultDevice]\r\nDefault=Other\r\n"
                      "[Pager 2]\r\nPort=\r\nBaud Rate=\r\nData Format=\r\nModem=1\r\nDial Prefix=\r\n"
                      "Modem Init String=\r\nWireless=1\r\nPager Header=\r\nPager Trailer=\r\nPacketSize=150\r\n"
                      "PacketDelay=2\r\nCarrier Phone Number=555\r\nTCPIP=0\r\n"
                      "[Devices]\r\nDevice1=Pager 2\r\n")
        << SiteDevices{{u"North"_s, u"Office"_s}};

    QTest::newRow("a section left over under the new name is replaced")
        << QByteArray("[Devices]\r\nDevice1=A\r\n[B]\r\nUSB=1\r\n[A]\r\nPort=COM1\r\n") << u"A"_s << u"B"_s
        << SiteDevices()
        << QByteArray("[B]\r\nPort=COM1\r\nBaud Rate=\r\nData Format=\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n"
                      "[Devices]\r\nDevice1=B\r\n")
        << SiteDevices();
}

void tst_VenuebookProfile::renameDevice()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QString, newName);
    QFETCH(SiteDevices, sitesBefore);
    QFETCH(QByteArray, after);
    QFETCH(SiteDevices, sitesAfter);
    put(before);
    FakeSites users(sitesBefore);
    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.renameDevice(name, newName, users);
    QVERIFY2(result.isDone(), qPrintable(result.messages().join(u'\n')));
    QCOMPARE(contents(), after);
    QCOMPARE(users.devices, sitesAfter);
}

void tst_VenuebookProfile::renameRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("refusal");
    const QString exists = u"A connection device with that name already exists.\nPlease enter a new name."_s;
    QTest::newRow("nothing selected") << QString() << u"New"_s << VenuebookProfile::noSelection();
    QTest::newRow("no name entered") << u"Net"_s << QString() << u"You have not entered a connection device name yet."_s;
    QTest::newRow("another device's name, in other case") << u"Net"_s << u"bACKUP"_s << exists;
    QTest::newRow("its own name") << u"Net"_s << u"NET"_s << exists;
}

void tst_VenuebookProfile::renameRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, newName);
    QFETCH(QString, refusal);
    const QByteArray before = "[Devices]\r\nDevice1=Net\r\nDevice2=Backup\r\n[Net]\r\nPort=COM1\r\n";
    put(before);
    FakeSites users({{u"North"_s, u"Net"_s}});
    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.renameDevice(name, newName, users);
    QCOMPARE(result.outcome(), Outcome::Refused);
    QCOMPARE(result.messages(), QStringList{refusal});
    QCOMPARE(contents(), before);
    QCOMPARE(users.setCalls, 0);
}

void tst_VenuebookProfile::renameKeepsSitesAndFileTogether_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("messageCount");
    QTest::newRow("the profile cannot be written: the sites get the old name back") << u"profile"_s << 1;
    QTest::newRow("the site database cannot be read: nothing changes") << u"lookup"_s << 1;
    QTest::newRow("a site cannot be rewritten: the others are given back") << u"sites"_s << 1;
    QTest::newRow("giving back fails too: both are said") << u"sites twice"_s << 2;
}

void tst_VenuebookProfile::renameKeepsSitesAndFileTogether()
{
    QFETCH(QString, failure);
    QFETCH(int, messageCount);
    const QByteArray before = "[Devices]\r\nDevice1=Net\r\n[Net]\r\nPort=COM1\r\n";
    put(before);
    const SiteDevices sites{{u"North"_s, u"Net"_s}, {u"South"_s, u"Net"_s}, {u"West"_s, u"Other"_s}};
    FakeSites users(sites);
    users.failLookup = failure == u"lookup"_s;
    users.failingSets = failure == u"sites"_s ? 1 : failure == u"sites twice"_s ? 2 : 0;
    if (failure == u"profile"_s)
        QVERIFY(QDir().mkdir(platform::FileLock::lockFileOf(m_path)));

    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.renameDevice(u"Net"_s, u"Network"_s, users);
    QCOMPARE(result.outcome(), Outcome::Failed);
    QCOMPARE(result.messages().size(), messageCount);
    QCOMPARE(contents(), before);
    if (failure == u"sites twice"_s) {
        QCOMPARE(users.devices.value(u"North"_s), u"Net"_s); // given back before the second failure struck
    } else {
        QCOMPARE(users.devices, sites);
    }
    if (failure == u"profile"_s)
        QVERIFY(result.messages().first().contains(m_path));
    QDir().rmdir(platform::FileLock::lockFileOf(m_path));
}

// Custom ---------------------------------------------------------------------------------

void tst_VenuebookProfile::addCustomDevice_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray customKeys = "Port=COM1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\nWireless=0\r\n"
                                  "PacketSize=150\r\nPacketDelay=2\r\nTCPIP=0\r\nIPPort=3001\r\n";
    QTest::newRow("the first device becomes the default")
        << QByteArray() << "[Devices]\r\nDevice1=Mine\r\n[DefaultDevice]\r\nDefault=Mine\r\n[Mine]\r\n" + customKeys;
    QTest::newRow("appended at the first gap; a left-over section replaced")
        << QByteArray("[Devices]\r\nDevice1=A\r\nDevice3=C\r\n[Mine]\r\nUSB=1\r\nDial Prefix=9\r\n[A]\r\nPort=COM1\r\n")
        << "[Devices]\r\nDevice1=A\r\nDevice3=C\r\nDevice2=Mine\r\n[A]\r\nPort=COM1\r\n[Mine]\r\n" + customKeys;
    QTest::newRow("an empty first entry counts as no device")
        << QByteArray("[Devices]\r\nDevice1=\r\n[DefaultDevice]\r\nDefault=\r\n")
        << "[Devices]\r\nDevice1=Mine\r\n[DefaultDevice]\r\nDefault=Mine\r\n[Mine]\r\n" + customKeys;
}

void tst_VenuebookProfile::addCustomDevice()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    put(before);
    VenuebookProfile venuebook = profile();
    const ProfileResult result = venuebook.addCustomDevice(u"Mine"_s);
    QVERIFY2(result.isDone(), qPrintable(result.messages().join(u'\n')));
    QCOMPARE(contents(), after);
}

// Default device -------------------------------------------------------------------------

void tst_VenuebookProfile::defaultDevice_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("after");

    const QByteArray two = "[Devices]\r\nDevice1=A\r\nDevice2=b\r\n";
    const QString mustAssign = u"You must assign a default connection device before closing."_s;
    QTest::newRow("close: a default is set") << two + "[DefaultDevice]\r\nDefault=A\r\n" << u"close"_s
                                             << int(Outcome::Done) << two + "[DefaultDevice]\r\nDefault=A\r\n";
    QTest::newRow("close: the one device becomes the default")
        << QByteArray("[Devices]\r\nDevice1=A\r\n") << u"close"_s << int(Outcome::Done)
        << QByteArray("[Devices]\r\nDevice1=A\r\n[DefaultDevice]\r\nDefault=A\r\n");
    QTest::newRow("close: an empty default counts as none")
        << QByteArray("[DefaultDevice]\r\nDefault=\r\n[Devices]\r\nDevice1=A\r\nDevice3=C\r\n") << u"close"_s
        << int(Outcome::Done) << QByteArray("[DefaultDevice]\r\nDefault=A\r\n[Devices]\r\nDevice1=A\r\nDevice3=C\r\n");
    QTest::newRow("close: several devices and no default stay open")
        << two << u"close"_s << int(Outcome::Refused) << two;
    QTest::newRow("close: no device at all") << QByteArray() << u"close"_s << int(Outcome::Done) << QByteArray();
    QTest::newRow("close: the only device was removed")
        << QByteArray("[DefaultDevice]\r\n") << u"close"_s << int(Outcome::Done) << QByteArray("[DefaultDevice]\r\n");
    QTest::newRow("make default") << two << u"make b"_s << int(Outcome::Done)
                                  << two + "[DefaultDevice]\r\nDefault=b\r\n";
    QTest::newRow("make default replaces the old one")
        << two + "[DefaultDevice]\r\nDefault=A\r\n" << u"make b"_s << int(Outcome::Done)
        << two + "[DefaultDevice]\r\nDefault=b\r\n";
    QTest::newRow("make default: nothing selected") << two << u"make "_s << int(Outcome::Refused) << two;
    QTest::newRow("make default: not in the list") << two << u"make C"_s << int(Outcome::Refused) << two;
}

void tst_VenuebookProfile::defaultDevice()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, operation);
    QFETCH(int, outcome);
    QFETCH(QByteArray, after);
    put(before);
    VenuebookProfile venuebook = profile();
    const bool close = operation == u"close"_s;
    const ProfileResult result = close ? venuebook.checkDefaultOnClose() : venuebook.makeDefault(operation.mid(5));
    QCOMPARE(int(result.outcome()), outcome);
    if (result.outcome() == Outcome::Refused)
        QCOMPARE(result.messages(), QStringList{close ? u"You must assign a default connection device before closing."_s
                                                      : VenuebookProfile::noSelection()});
    QCOMPARE(contents(), after);
}

// Names ----------------------------------------------------------------------------------

void tst_VenuebookProfile::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    const QString reserved = u"The name %1 is reserved for the site manager's own use."_s;
    const QString character = u"A connection device name cannot hold the character %1."_s;
    const QString control = u"A connection device name cannot hold a line break or another control character."_s;
    const QString blanks = u"A connection device name cannot begin or end with a blank."_s;
    for (const QString &section : {u"Settings"_s, u"job number"_s, u"TRANSLATION"_s, u"Warnings"_s, u"groups"_s,
                                   u"Devices"_s, u"defaultdevice"_s, u"tarselSimulator"_s})
        QTest::addRow("%s", qPrintable(section)) << section << reserved.arg(section);
    QTest::newRow("[") << u"Port [1]"_s << character.arg(u"["_s);
    QTest::newRow("]") << u"Port 1]"_s << character.arg(u"]"_s);
    QTest::newRow("=") << u"a=b"_s << character.arg(u"="_s);
    QTest::newRow("double quote") << u"The \"best\""_s << character.arg(u"\""_s);
    QTest::newRow("line feed") << u"two\nlines"_s << control;
    QTest::newRow("carriage return") << u"two\rlines"_s << control;
    QTest::newRow("NUL") << u"a\u0000b"_s << control;
    QTest::newRow("outside the code page") << u"Modem \u0416"_s << character.arg(u"\u0416"_s);
    QTest::newRow("leading blank") << u" Modem"_s << blanks;
    QTest::newRow("trailing tab") << u"Modem\t"_s << blanks;
    QTest::newRow("in single quotes") << u"'Modem'"_s << u"A connection device name cannot be enclosed in quotes."_s;
}

void tst_VenuebookProfile::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QByteArray before = "[Devices]\r\nDevice1=Net\r\n[Net]\r\nPort=COM1\r\n";
    put(before);
    VenuebookProfile venuebook = profile();
    FakeSites users({{u"North"_s, u"Net"_s}});
    const QStringList refusal{reason + u"\nPlease enter a new name."_s};

    const ProfileResult custom = venuebook.addCustomDevice(name);
    QCOMPARE(custom.outcome(), Outcome::Refused);
    QCOMPARE(custom.messages(), refusal);
    const ProfileResult renamed = venuebook.renameDevice(u"Net"_s, name, users);
    QCOMPARE(renamed.outcome(), Outcome::Refused);
    QCOMPARE(renamed.messages(), refusal);
    QCOMPARE(users.setCalls, 0);

    // A predefined device of such a name is skipped with the reason.
    ProfileFile drivers(QDir(m_folders.install()).filePath(u"drivers.ini"_s));
    QVERIFY(drivers.write({ProfileFile::Change::set(u"Devices"_s, u"Device1"_s, "Other")}));
    const ProfileResult added = venuebook.addPredefined({name}, DriversFile(drivers.read()));
    QCOMPARE(added.outcome(), Outcome::Done);
    QCOMPARE(added.messages(), QStringList{u"The connection device %1 cannot be installed.\n"_s.arg(name) + reason});
    QCOMPARE(contents(), before);
}

void tst_VenuebookProfile::acceptedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash and parentheses") << u"TCP/IP (Office)"_s;
    QTest::newRow("code page letters") << u"Caf\u00E9 \u20AC"_s;
    QTest::newRow("a section name within a longer name") << u"Settings 2"_s;
    QTest::newRow("inner blanks and one quote") << u"Joe's  modem"_s;
    QTest::newRow("semicolon first") << u";modem"_s;
}

void tst_VenuebookProfile::acceptedNames()
{
    QFETCH(QString, name);
    VenuebookProfile venuebook = profile();
    QVERIFY(venuebook.addCustomDevice(name).isDone());
    const VenuebookReading reading = venuebook.read();
    QCOMPARE(reading.devices(), QStringList{name});
    QCOMPARE(reading.defaultDevice(), name);
    QCOMPARE(reading.device(name).port, u"COM1"_s);
}

void tst_VenuebookProfile::failedWriteSaysWhyAndKeepsTheFile()
{
    const QByteArray before = "[Devices]\r\nDevice1=Net\r\n[Net]\r\nPort=COM1\r\n";
    put(before);
    QVERIFY(QDir().mkdir(platform::FileLock::lockFileOf(m_path)));
    VenuebookProfile venuebook = profile();
    FakeSites users({});
    const QList<std::pair<const char *, std::function<ProfileResult()>>> writes{
        {"custom", [&] { return venuebook.addCustomDevice(u"Mine"_s); }},
        {"close check", [&] { return venuebook.checkDefaultOnClose(); }},
        {"remove", [&] { return venuebook.removeDevice(u"Net"_s, users); }},
        {"groups", [&] { return venuebook.setGroups({u"North"_s}); }},
        {"add", [&] {
             return venuebook.addPredefined({u"Net"_s, u"Other"_s},
                                            DriversFile(ProfileFile::Snapshot::parse("[Other]\r\nModem=0\r\n")));
         }},
    };
    for (const auto &[what, write] : writes) {
        const ProfileResult result = write();
        QCOMPARE(result.outcome(), Outcome::Failed);
        QVERIFY2(result.messages().last().startsWith(m_path + u" could not be written: 75"_s),
                 qPrintable(u"%1: %2"_s.arg(QString::fromLatin1(what), result.messages().join(u'|'))));
        QCOMPARE(contents(), before);
    }
    int number = 5;
    QCOMPARE(venuebook.takeJobNumber(number).outcome(), Outcome::Failed);
    QCOMPARE(number, 0);
    QDir().rmdir(platform::FileLock::lockFileOf(m_path));
}

QTEST_GUILESS_MAIN(tst_VenuebookProfile)
#include "tst_VenuebookProfile.moc"
