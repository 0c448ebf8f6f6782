#include "suite/sitestore/SiteInfo.h"

#include "platform/Cp1252.h"
#include "tests/suite/sitestore/SampleRecords.h"

#include <QTest>
#include <QtEndian>

using namespace suite::sitestore;

namespace {

// The record layout written out by hand: numbers 32-bit little-endian, texts length + bytes.
class Layout {
public:
    Layout &number(qint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 4);
        return *this;
    }
    Layout &text(const QByteArray &text)
    {
        number(qint32(text.size()));
        m_bytes.append(text);
        return *this;
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

MsgInfo message(const QByteArray &fileName, qint32 sortKey)
{
    MsgInfo m;
    m.fileName = fileName;
    m.folder = "c:\\messages\\";
    m.sortKey = sortKey;
    return m;
}

// Every field set, and set apart from its neighbours.
SiteInfo filledSite()
{
    SiteInfo site;
    site.insertMessage(sample::filledMessage());
    site.joinGroup("Second floor");
    site.joinGroup("Entrance");

    site.siteName = platform::Cp1252::fromUnicode(u"Caf\u00e9 lobby");
    site.compatibility = 4 | SiteInfo::FullColorCapable;
    site.editorTransmit = 1;
    site.deviceName = "Modem 1";
    site.phoneNumber = "555-0100";
    site.capCode = "CAP7";
    site.errorCheck = 1;
    site.addressList = "01,05-0A";
    site.memoryConfig = "BDL08100000";
    site.counterFile = "c:\\counters.ctw";
    site.automodeFile = "c:\\modes.aut";
    site.toneType = 4;
    site.toneDuration = 3;
    site.toneFrequency = 176;
    site.toneRepeat = 2;
    site.timeZone = 10;
    site.useSendTimes = 1;
    site.sendAfter = 6;
    site.sendBefore = 22;
    site.sent = 1;
    site.reservedText = "imported";
    site.keyboardFileSize = 8000;
    site.reservedValue = 7;
    site.brightness = 8;
    site.dimOnTime = 12;
    site.dimOffTime = 40;
    site.photocell = 0;
    site.noExtendedMemory = 1;
    site.reservedInts = {101, 102, 103, 104, 105, 106};
    site.reservedLongs = {201, 202, 203, -204};
    site.tuneFile = "c:\\tunes.tun";
    site.temperatureOffset = "-9";
    site.reservedTexts = {"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8"};
    return site;
}

QByteArray filledSiteLayout()
{
    Layout l;
    l.number(1);
    l.text("welcome.msw").text("c:\\messages\\").text("03/01/20 01:30PM").text("8:00 AM").text("5:00 PM");
    l.text("Date").text("Monday");
    l.number(48).number(102).number(12).number(1).number(1).number(1);
    for (qint32 n : {11, 12, 13, 14, 15, 16, 17, 21, 22})
        l.number(n);
    l.text("010320200800310320201700");
    for (const char *t : {"m1", "m2", "m3", "m4", "m5", "m6"})
        l.text(t);
    l.number(2).text("Entrance").text("Second floor");
    l.text("Caf\xe9 lobby").number(0x8004).number(1).text("Modem 1").text("555-0100").text("CAP7");
    l.number(1).text("01,05-0A").text("BDL08100000").text("c:\\counters.ctw").text("c:\\modes.aut");
    for (qint32 n : {4, 3, 176, 2, 10, 1, 6, 22, 1})
        l.number(n);
    l.text("imported");
    for (qint32 n : {8000, 7, 8, 12, 40, 0, 1, 101, 102, 103, 104, 105, 106, 201, 202, 203, -204})
        l.number(n);
    l.text("c:\\tunes.tun").text("-9");
    for (const char *t : {"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8"})
        l.text(t);
    return l.bytes();
}

QByteArray messageBytes(const MsgInfo &m)
{
    RecordWriter out;
    m.saveGuts(out);
    return out.bytes();
}

SiteInfo readBack(const QByteArray &bytes)
{
    const SiteInfoRead read = SiteInfo::fromBytes(bytes);
    if (!read.site)
        qWarning() << "not read:" << describe(read.error) << "at" << read.errorAt;
    return read.site.value_or(SiteInfo());
}

QList<qint32> sortKeysOf(const SiteInfo &site)
{
    QList<qint32> keys;
    for (const MsgInfo &m : site.messages)
        keys.append(m.sortKey);
    return keys;
}

} // namespace

class tst_SiteInfo : public QObject {
    Q_OBJECT
private slots:
    void defaultSite();
    void filledSiteLayout();
    void messagesInSortKeyOrder();
    void groupsInByteOrder();
    void slackAfterRecordIsLeftAlone();
    void cutAnywhere();
    void badBytes_data();
    void badBytes();
    void siteComparison_data();
    void siteComparison();
    void messageComparison();
};

void tst_SiteInfo::defaultSite()
{
    SiteInfo site;
    site.deviceName = "Direct COM1";
    QCOMPARE(site.binaryStoreSize(), 200 + 4 + 4 + 4 + 2 + site.deviceName.size());
    const QByteArray bytes = site.toBytes();
    QCOMPARE(bytes.size(), site.binaryStoreSize());

    const SiteInfoRead read = SiteInfo::fromBytes(bytes);
    QVERIFY(read.site);
    QCOMPARE(read.error, RecordError::None);
    QCOMPARE(read.size, bytes.size());
    QVERIFY(*read.site == site);
    QVERIFY(read.site->messages.isEmpty());
    QVERIFY(read.site->groups.isEmpty());
    QCOMPARE(read.site->addressList, QByteArray("00"));
    QCOMPARE(read.site->timeZone, 12);
    QCOMPARE(read.site->dimOffTime, -1);
}

void tst_SiteInfo::filledSiteLayout()
{
    const SiteInfo site = filledSite();
    const QByteArray expected = ::filledSiteLayout();
    QCOMPARE(site.toBytes(), expected);
    QCOMPARE(site.binaryStoreSize(), expected.size());
    QCOMPARE(site.messages.first().binaryStoreSize(), 116 + 11 + 12 + 16 + 7 + 7 + 4 + 6 + 24 + 6 * 2);
    QVERIFY(readBack(expected) == site);
}

void tst_SiteInfo::messagesInSortKeyOrder()
{
    SiteInfo inserted;
    inserted.insertMessage(message("c.msw", 3));
    inserted.insertMessage(message("a.msw", 1));
    inserted.insertMessage(message("b.msw", 2));
    QCOMPARE(sortKeysOf(inserted), QList<qint32>({1, 2, 3}));

    // Put in out of order by hand, the messages are still written in order.
    SiteInfo appended;
    appended.messages = {message("c.msw", 3), message("a.msw", 1), message("b.msw", 2)};
    QCOMPARE(appended.toBytes(), inserted.toBytes());

    // Stored out of order by another writer, they are read into order.
    const QByteArray stored = Layout().number(2).bytes() + messageBytes(message("late.msw", 9))
        + messageBytes(message("early.msw", 4)) + SiteInfo().toBytes().sliced(4);
    const SiteInfo read = readBack(stored);
    QCOMPARE(sortKeysOf(read), QList<qint32>({4, 9}));
    QCOMPARE(read.messages.first().fileName, QByteArray("early.msw"));
}

void tst_SiteInfo::groupsInByteOrder()
{
    SiteInfo site;
    QVERIFY(site.joinGroup("lobby"));
    QVERIFY(site.joinGroup("Lobby"));
    QVERIFY(site.joinGroup("Annex"));
    QVERIFY(!site.joinGroup("lobby"));
    QCOMPARE(site.groups, QList<QByteArray>({"Annex", "Lobby", "lobby"}));
    QCOMPARE(readBack(site.toBytes()).groups, site.groups);
}

void tst_SiteInfo::slackAfterRecordIsLeftAlone()
{
    // A database block can be a few bytes longer than the record it holds.
    const SiteInfo site = filledSite();
    const QByteArray bytes = site.toBytes();
    const SiteInfoRead read = SiteInfo::fromBytes(bytes + QByteArray(3, '\xFF'));
    QVERIFY(read.site);
    QCOMPARE(read.size, bytes.size());
    QVERIFY(*read.site == site);
}

void tst_SiteInfo::cutAnywhere()
{
    const QByteArray bytes = filledSite().toBytes();
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        const SiteInfoRead read = SiteInfo::fromBytes(bytes.first(cut));
        QVERIFY2(!read.site, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        QVERIFY(read.error != RecordError::None);
        QVERIFY(read.errorAt >= 0 && read.errorAt <= cut);
    }
}

void tst_SiteInfo::badBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RecordError>("error");
    QTest::addColumn<qsizetype>("errorAt");

    SiteInfo site;
    site.deviceName = "Direct COM1";
    const QByteArray plain = site.toBytes();
    // Counts of messages and groups, then the site name's length at 8.
    const auto with = [&plain](qsizetype at, qint32 value) {
        QByteArray bytes = plain;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    QTest::newRow("empty") << QByteArray() << RecordError::CutShort << qsizetype(0);
    QTest::newRow("inside the first count") << plain.first(3) << RecordError::CutShort << qsizetype(0);
    QTest::newRow("inside the last text's length")
        << plain.first(plain.size() - 2) << RecordError::CutShort << plain.size() - 4;
    QTest::newRow("name length past the end") << with(8, qint32(plain.size())) << RecordError::LengthPastEnd
                                              << qsizetype(8);
    QTest::newRow("name length just past the end")
        << with(8, qint32(plain.size() - 12 + 1)) << RecordError::LengthPastEnd << qsizetype(8);
    QTest::newRow("largest name length") << with(8, std::numeric_limits<qint32>::max())
                                         << RecordError::LengthPastEnd << qsizetype(8);
    QTest::newRow("negative name length") << with(8, -1) << RecordError::NegativeLength << qsizetype(8);
    QTest::newRow("more messages than bytes") << with(0, 2) << RecordError::CountPastEnd << qsizetype(0);
    QTest::newRow("negative message count") << with(0, -5) << RecordError::CountPastEnd << qsizetype(0);
    QTest::newRow("largest group count") << with(4, std::numeric_limits<qint32>::max())
                                         << RecordError::CountPastEnd << qsizetype(4);
    // The last 44 bytes: tuneFile "None", then nine empty texts.
    QTest::newRow("cut inside the tune file's text")
        << plain.first(plain.size() - 38) << RecordError::LengthPastEnd << plain.size() - 44;
}

void tst_SiteInfo::badBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(RecordError, error);
    QFETCH(qsizetype, errorAt);
    const SiteInfoRead read = SiteInfo::fromBytes(bytes);
    QVERIFY(!read.site);
    QCOMPARE(read.error, error);
    QCOMPARE(read.errorAt, errorAt);
    QVERIFY(!describe(read.error).isEmpty());
}

void tst_SiteInfo::siteComparison_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("equal");

    const QByteArray longName(32, 'n');
    QTest::newRow("same name") << QByteArray("Lobby") << QByteArray("Lobby") << 0 << true;
    QTest::newRow("letter case only") << QByteArray("Lobby") << QByteArray("LOBBY") << 0 << false;
    QTest::newRow("underscore before letters") << QByteArray("A_B") << QByteArray("AAB") << -1 << false;
    QTest::newRow("shorter first") << QByteArray("Lobby") << QByteArray("lobby 2") << -1 << false;
    QTest::newRow("alike in the first 32 bytes") << longName + "A" << longName + "b" << 0 << false;
    QTest::newRow("accented letters keep their case")
        << platform::Cp1252::fromUnicode(u"caf\u00e9") << platform::Cp1252::fromUnicode(u"CAF\u00c9") << 1
        << false;
}

void tst_SiteInfo::siteComparison()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(int, order);
    QFETCH(bool, equal);
    SiteInfo a;
    a.siteName = left;
    SiteInfo b;
    b.siteName = right;
    QCOMPARE(qBound(-1, a.compareTo(b), 1), order);
    QCOMPARE(qBound(-1, b.compareTo(a), 1), -order);
    QCOMPARE(a.isEqual(b), equal);
}

void tst_SiteInfo::messageComparison()
{
    MsgInfo first = message("news.msw", 1);
    MsgInfo rescheduled = message("news.msw", 2);
    rescheduled.startDay = 8;
    rescheduled.startDayText = "Weekdays";
    QVERIFY(first.isEqual(rescheduled));
    QVERIFY(first.compareTo(rescheduled) < 0);
    QVERIFY(rescheduled.compareTo(first) > 0);

    MsgInfo elsewhere = message("news.msw", 1);
    elsewhere.folder = "d:\\other\\";
    QVERIFY(!first.isEqual(elsewhere));
    QCOMPARE(first.compareTo(elsewhere), 0);

    MsgInfo upperCase = message("NEWS.MSW", 1);
    QVERIFY(!first.isEqual(upperCase));
}

QTEST_GUILESS_MAIN(tst_SiteInfo)
#include "tst_SiteInfo.moc"
