#include "venuebook/sites/AddressListCheck.h"
#include "venuebook/sites/SiteChecks.h"

#include <QTest>

using namespace Qt::StringLiterals;
using venuebook::document::SiteListEntry;
using namespace venuebook::sites;

namespace {

const DeviceKind Serial{};
const DeviceKind Modem{true, false, false, false};
const DeviceKind Wireless{false, true, false, false};
const DeviceKind PagerByModem{true, true, false, false};
const DeviceKind Tcpip{false, false, true, false};
const DeviceKind PrinterPort{false, false, false, true};

const QString InvalidList = u"The Address List is invalid."_s;
const QString ToneRanges =
    u"The Custom Beep parameters must be within these ranges:\r\n\r\nDuration 1-15\r\nFrequency 1-254\r\nRepeat 0-15"_s;

SiteInfoValues siteInfo(const QString &name, const QString &phone = {}, const QString &capCode = {})
{
    SiteInfoValues values;
    values.siteName = name;
    values.phoneNumber = phone;
    values.capCode = capCode;
    return values;
}

} // namespace

Q_DECLARE_METATYPE(DeviceKind)
Q_DECLARE_METATYPE(SiteInfoValues)

class tst_SiteChecks : public QObject {
    Q_OBJECT
private slots:
    void siteInfoPage_data();
    void siteInfoPage();
    void siteNameAgainstTheDatabase_data();
    void siteNameAgainstTheDatabase();
    void addressList_data();
    void addressList();
    void customTone_data();
    void customTone();
    void advancedPage_data();
    void advancedPage();
};

void tst_SiteChecks::siteInfoPage_data()
{
    QTest::addColumn<SiteInfoValues>("values");
    QTest::addColumn<DeviceKind>("device");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("serial site") << siteInfo(u"Lobby"_s) << Serial << QString();
    QTest::newRow("no name") << siteInfo(QString()) << Serial << u"Site Name cannot be left blank."_s;
    QTest::newRow("modem without phone") << siteInfo(u"Lobby"_s) << Modem << u"Phone Number cannot be left blank."_s;
    QTest::newRow("modem with phone") << siteInfo(u"Lobby"_s, u"5550100"_s) << Modem << QString();
    QTest::newRow("wireless without cap code") << siteInfo(u"Lobby"_s) << Wireless << u"Cap Code cannot be left blank."_s;
    QTest::newRow("paging carrier needs no phone") << siteInfo(u"Lobby"_s, {}, u"99"_s) << PagerByModem << QString();
    QTest::newRow("tcp/ip without address") << siteInfo(u"Lobby"_s) << Tcpip << u"IP Address cannot be left blank."_s;
    QTest::newRow("printer port without queue") << siteInfo(u"Lobby"_s) << PrinterPort << QString();
    QTest::newRow("quote in name") << siteInfo(u"The \"Big\" Sign"_s) << Serial
                                   << u"Site Name cannot contain a double quote (\")."_s;
    QTest::newRow("quote in phone number") << siteInfo(u"Lobby"_s, u"555\"0100"_s) << Modem
                                           << u"Phone Number cannot contain a double quote (\")."_s;
    QTest::newRow("quote in IP address") << siteInfo(u"Lobby"_s, u"10.0.0.1\""_s) << Tcpip
                                         << u"IP Address cannot contain a double quote (\")."_s;
    QTest::newRow("quote in queue name") << siteInfo(u"Lobby"_s, u"\"lp\""_s) << PrinterPort
                                         << u"Queue Name cannot contain a double quote (\")."_s;
    QTest::newRow("quote in cap code") << siteInfo(u"Lobby"_s, {}, u"12\"3"_s) << Wireless
                                       << u"Cap Code cannot contain a double quote (\")."_s;
    // A field the device does not use is emptied before the site is stored.
    QTest::newRow("quote in a phone field a serial site does not use") << siteInfo(u"Lobby"_s, u"\""_s) << Serial
                                                                       << QString();
}

void tst_SiteChecks::siteInfoPage()
{
    QFETCH(SiteInfoValues, values);
    QFETCH(DeviceKind, device);
    QFETCH(QString, refusal);
    QCOMPARE(SiteChecks::siteInfoRefusal(values, device, std::nullopt, QString()).value_or(QString()), refusal);
}

void tst_SiteChecks::siteNameAgainstTheDatabase_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("refusal");

    const QString prefix32 = u"Northern Concourse Departures 01"_s;
    QTest::newRow("new name") << QString() << u"Atrium"_s << true << QString();
    QTest::newRow("name taken") << QString() << u"Lobby"_s << true
                                << u"A site name using Lobby already exists.\r\nPlease enter a new name."_s;
    QTest::newRow("taken in another case") << QString() << u"LOBBY"_s << true
                                           << u"A site name using LOBBY already exists.\r\nPlease enter a new name."_s;
    QTest::newRow("own name kept") << u"Lobby"_s << u"Lobby"_s << true << QString();
    QTest::newRow("own name in another case") << u"Lobby"_s << u"LOBBY"_s << true
                                              << u"A site name using LOBBY already exists.\r\nPlease enter a new name."_s;
    QTest::newRow("same first 32 characters") << QString() << prefix32 + u" West"_s << true
                                              << u"A site name using %1 already exists.\r\nPlease enter a new name."_s.arg(
                                                     prefix32 + u" West"_s);
    QTest::newRow("no site list, no check") << QString() << u"Lobby"_s << false << QString();
}

void tst_SiteChecks::siteNameAgainstTheDatabase()
{
    QFETCH(QString, opened);
    QFETCH(QString, typed);
    QFETCH(bool, checked);
    QFETCH(QString, refusal);
    const QList<SiteListEntry> entries{{"Lobby", {}, 0, 0}, {"Northern Concourse Departures 01 East", {}, 0, 0}};
    const auto sites = checked ? std::optional<QList<SiteListEntry>>(entries) : std::nullopt;
    QCOMPARE(SiteChecks::siteInfoRefusal(siteInfo(typed), Serial, sites, opened).value_or(QString()), refusal);
}

void tst_SiteChecks::addressList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("00") << QByteArray("00") << QString();
    QTest::newRow("0A,0BH") << QByteArray("0A,0BH") << QString();
    QTest::newRow("01-05 and 1") << QByteArray("01-05,1") << QString();
    QTest::newRow("blanks") << QByteArray(" 01 , 02 ") << QString();
    QTest::newRow("three digits") << QByteArray("123") << InvalidList;
    QTest::newRow("three digits last") << QByteArray("01,100") << InvalidList;
    QTest::newRow("other character") << QByteArray("01;02") << InvalidList;
    QTest::newRow("letter beyond F") << QByteArray("0G") << InvalidList;
    QTest::newRow("50 addresses") << QByteArray("00-49") << QString();
    QTest::newRow("51 addresses") << QByteArray("00-50") << u"The Address List is invalid.\r\n\r\nIt names more than 50 sign addresses."_s;
    QTest::newRow("00-FFH") << QByteArray("00-FFH") << u"The Address List is invalid.\r\n\r\nIt names more than 50 sign addresses."_s;
    QTest::newRow("end below start") << QByteArray("12-08") << u"The Address List is invalid.\r\n\r\nA range ends below its start."_s;
    const QString incomplete = u"The Address List is invalid.\r\n\r\nA range needs an address on each side of its \"-\"."_s;
    QTest::newRow("bare dash") << QByteArray("-") << incomplete;
    QTest::newRow("open range") << QByteArray("05-") << incomplete;
    QTest::newRow("two dashes") << QByteArray("01-03-05") << incomplete;
}

void tst_SiteChecks::addressList()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, refusal);
    QCOMPARE(addressListRefusal(list).value_or(QString()), refusal);
    SignInfoValues values;
    values.addressList = QString::fromLatin1(list);
    QCOMPARE(SiteChecks::signInfoRefusal(values).value_or(QString()), refusal);
}

void tst_SiteChecks::customTone_data()
{
    QTest::addColumn<int>("toneType");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("lowest") << 4 << u"1"_s << u"0"_s << QString();
    QTest::newRow("highest") << 4 << u"15"_s << u"15"_s << QString();
    QTest::newRow("duration 0") << 4 << u"0"_s << u"0"_s << ToneRanges;
    QTest::newRow("duration 16") << 4 << u"16"_s << u"0"_s << ToneRanges;
    QTest::newRow("repeat 16") << 4 << u"2"_s << u"16"_s << ToneRanges;
    QTest::newRow("repeat -1") << 4 << u"2"_s << u"-1"_s << ToneRanges;
    QTest::newRow("not a number") << 4 << u"two"_s << u"0"_s << ToneRanges;
    QTest::newRow("not a custom tone") << 1 << u"99"_s << u"99"_s << QString();
}

void tst_SiteChecks::customTone()
{
    QFETCH(int, toneType);
    QFETCH(QString, duration);
    QFETCH(QString, repeat);
    QFETCH(QString, refusal);
    SignInfoValues values;
    values.addressList = u"00"_s;
    values.toneType = toneType;
    values.toneDuration = duration;
    values.toneRepeat = repeat;
    QCOMPARE(SiteChecks::signInfoRefusal(values).value_or(QString()), refusal);
}

void tst_SiteChecks::advancedPage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("dimOn");
    QTest::addColumn<int>("dimOff");
    QTest::addColumn<QString>("keyboardFileSize");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("refusal");

    const QString noDimOff = u"A Dim Off Time must be chosen, or Dim On Time set to Never."_s;
    const QString badConfiguration = u"Your memory configuration string is invalid.\r\nRefer to your communications "
                                     "protocol for the proper format."_s;
    QTest::newRow("defaults") << 3 << 144 << -1 << u"10"_s << false << QString() << QString();
    QTest::newRow("dim on without dim off") << 3 << 120 << -1 << u"10"_s << false << QString() << noDimOff;
    QTest::newRow("dim on and off") << 4 << 120 << 36 << u"10"_s << false << QString() << QString();
    QTest::newRow("dimming unused below level 3") << 2 << 120 << -1 << u"10"_s << false << QString() << QString();
    QTest::newRow("keyboard size 9") << 3 << 144 << -1 << u"9"_s << true << QString()
                                     << u"Please enter an integer between 10 and 8000."_s;
    QTest::newRow("keyboard size 8001") << 3 << 144 << -1 << u"8001"_s << true << QString()
                                        << u"Please enter an integer between 10 and 8000."_s;
    QTest::newRow("keyboard size 8000") << 3 << 144 << -1 << u"8000"_s << true << QString() << QString();
    QTest::newRow("keyboard size not a number") << 3 << 144 << -1 << u"ten"_s << true << QString()
                                                << u"Please enter an integer."_s;
    QTest::newRow("configuration valid") << 3 << 144 << -1 << u"10"_s << true << u"AAU0100FF00"_s << QString();
    QTest::newRow("configuration invalid") << 3 << 144 << -1 << u"10"_s << true << u"AAU0100FG00"_s
                                           << badConfiguration;
    QTest::newRow("invalid configuration not in use") << 3 << 144 << -1 << u"10"_s << false << u"AAU0100FG00"_s
                                                      << QString();
}

void tst_SiteChecks::advancedPage()
{
    QFETCH(int, level);
    QFETCH(int, dimOn);
    QFETCH(int, dimOff);
    QFETCH(QString, keyboardFileSize);
    QFETCH(bool, inUse);
    QFETCH(QString, configuration);
    QFETCH(QString, refusal);
    AdvancedValues values;
    values.dimOnTime = dimOn;
    values.dimOffTime = dimOff;
    values.keyboardFileSize = keyboardFileSize;
    values.memoryConfigInUse = inUse;
    values.memoryConfig = configuration;
    QCOMPARE(SiteChecks::advancedRefusal(values, level).value_or(QString()), refusal);
}

QTEST_APPLESS_MAIN(tst_SiteChecks)
#include "tst_SiteChecks.moc"
