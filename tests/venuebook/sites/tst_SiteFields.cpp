#include "venuebook/sites/SitePageValues.h"

#include "platform/ProfileFile.h"
#include "suite/profile/VenuebookReading.h"

#include <QTest>

using namespace Qt::StringLiterals;
using suite::sitestore::MsgInfo;
using suite::sitestore::SiteInfo;
using namespace venuebook::sites;

Q_DECLARE_METATYPE(SiteInfo)

class tst_SiteFields : public QObject {
    Q_OBJECT
private slots:
    void everyEditedFieldGoesBack_data();
    void everyEditedFieldGoesBack();
    void fieldsNoPageEditsStay();
    void temperatureRows_data();
    void temperatureRows();
    void memoryConfigurationInUse_data();
    void memoryConfigurationInUse();
    void choicesForTheDocument();
    void newSiteStartsFromTheProfile_data();
    void newSiteStartsFromTheProfile();
};

void tst_SiteFields::everyEditedFieldGoesBack_data()
{
    QTest::addColumn<SiteInfo>("site");
    QTest::newRow("defaults") << SiteInfo{};

    SiteInfo modem;
    modem.siteName = "Lobby";
    modem.deviceName = "Dial-up";
    modem.phoneNumber = "555-0100";
    modem.errorCheck = 1;
    modem.editorTransmit = 1;
    modem.compatibility = 1;
    modem.addressList = "01-05,0AH";
    modem.counterFile = "C:\\signs\\lobby.ctw";
    modem.toneType = 4;
    modem.toneDuration = 7;
    modem.toneRepeat = 3;
    modem.noExtendedMemory = 1;
    QTest::newRow("modem site, custom tone") << modem;

    SiteInfo colour;
    colour.siteName = "Caf\xe9 sign";
    colour.deviceName = "Network";
    colour.phoneNumber = "10.0.0.7";
    colour.compatibility = 4 | SiteInfo::FullColorCapable;
    colour.automodeFile = "C:\\signs\\day.aut";
    colour.tuneFile = "C:\\signs\\chime.tun";
    colour.toneType = 3;
    colour.timeZone = 7;
    colour.temperatureOffset = "-3";
    colour.useSendTimes = 1;
    colour.sendAfter = 6;
    colour.sendBefore = 22;
    colour.photocell = 0;
    colour.brightness = 8;
    colour.dimOnTime = 120;
    colour.dimOffTime = 36;
    colour.keyboardFileSize = 400;
    colour.memoryConfig = "AAU0100FF00";
    QTest::newRow("full colour, dimming, own configuration") << colour;

    SiteInfo pager;
    pager.siteName = "Pager";
    pager.deviceName = "Paging carrier";
    pager.capCode = "1234567";
    pager.compatibility = 3;
    pager.memoryConfig = "ABL00500000";
    QTest::newRow("wireless site") << pager;
}

void tst_SiteFields::everyEditedFieldGoesBack()
{
    QFETCH(SiteInfo, site);
    QCOMPARE(recordWith(SiteInfo{}, pageValuesOf(site, false)), site);
}

void tst_SiteFields::fieldsNoPageEditsStay()
{
    SiteInfo site;
    MsgInfo message;
    message.fileName = "hello.msw";
    message.sortKey = 1;
    site.insertMessage(message);
    site.joinGroup("North");
    site.sent = 1;
    site.reservedValue = 77;
    site.toneFrequency = 200;
    site.reservedText = "kept";
    site.reservedInts[2] = 5;

    SitePageValues values = pageValuesOf(site, false);
    values.siteInfo.siteName = u"Renamed"_s;
    const SiteInfo edited = recordWith(site, values);
    QCOMPARE(edited.siteName, "Renamed");
    SiteInfo expected = site;
    expected.siteName = "Renamed";
    QCOMPARE(edited, expected);
}

void tst_SiteFields::temperatureRows_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << QByteArray() << u"N/A"_s;
    QTest::newRow("minus") << QByteArray("-9") << u"-9"_s;
    QTest::newRow("plus") << QByteArray("+0") << u"+0"_s;
}

void tst_SiteFields::temperatureRows()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    SiteInfo site;
    site.temperatureOffset = stored;
    const SitePageValues values = pageValuesOf(site, false);
    QCOMPARE(values.advanced.temperature, shown);
    QCOMPARE(recordWith(SiteInfo{}, values).temperatureOffset, stored);
}

void tst_SiteFields::memoryConfigurationInUse_data()
{
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<int>("keyboardFileSize");
    QTest::addColumn<bool>("inUse");
    QTest::newRow("none") << QByteArray() << 10 << false;
    QTest::newRow("keyboard size only") << QByteArray() << 200 << true;
    QTest::newRow("entries") << QByteArray("AAU0100FF00") << 10 << true;
}

void tst_SiteFields::memoryConfigurationInUse()
{
    QFETCH(QByteArray, configuration);
    QFETCH(int, keyboardFileSize);
    QFETCH(bool, inUse);
    SiteInfo site;
    site.memoryConfig = configuration;
    site.keyboardFileSize = keyboardFileSize;
    QCOMPARE(pageValuesOf(site, false).advanced.memoryConfigInUse, inUse);
}

void tst_SiteFields::choicesForTheDocument()
{
    SiteInfo site;
    site.compatibility = 4 | SiteInfo::FullColorCapable;
    site.noExtendedMemory = 1;
    site.useSendTimes = 1;
    site.memoryConfig = "ABL00500000";
    const venuebook::document::NewSiteChoices choices = choicesOf(pageValuesOf(site, true), true);
    QCOMPARE(choices.level, 4);
    QVERIFY(choices.fullColour);
    QVERIFY(!choices.extendedMemory);
    QVERIFY(choices.memoryConfigInUse);
    QVERIFY(choices.useSendTimes);
    QVERIFY(choices.tickerSite);
    QVERIFY(choices.wirelessDevice);
}

void tst_SiteFields::newSiteStartsFromTheProfile_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<int>("compatibility");
    QTest::newRow("empty profile") << QByteArray() << QByteArray() << 0;
    QTest::newRow("last level and default device")
        << QByteArray("[Settings]\r\nCompatibility=3\r\n[DefaultDevice]\r\nDefault=Modem 1\r\n") << QByteArray("Modem 1")
        << 3;
    QTest::newRow("level out of the list") << QByteArray("[Settings]\r\nCompatibility=9\r\n") << QByteArray() << 0;
}

void tst_SiteFields::newSiteStartsFromTheProfile()
{
    QFETCH(QByteArray, profile);
    QFETCH(QByteArray, device);
    QFETCH(int, compatibility);
    const SiteInfo site =
        newSiteRecord(suite::profile::VenuebookReading(platform::ProfileFile::Snapshot::parse(profile)));
    QCOMPARE(site.deviceName, device);
    QCOMPARE(site.compatibility, compatibility);
    QCOMPARE(site.addressList, "00");
}

QTEST_APPLESS_MAIN(tst_SiteFields)
#include "tst_SiteFields.moc"
