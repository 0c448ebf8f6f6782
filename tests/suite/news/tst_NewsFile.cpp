#include "suite/news/NewsFile.h"

#include <QTest>

#include <functional>

using namespace suite::news;

Q_DECLARE_METATYPE(NewsSettings)

namespace {

NewsSettings changed(const std::function<void(NewsSettings &)> &change)
{
    NewsSettings settings;
    change(settings);
    return settings;
}

NewsSettings allLocks()
{
    return changed([](NewsSettings &s) { s.lockSportScores = s.lockNewsStories = s.lockNewsOptions = true; });
}

} // namespace

class tst_NewsFile : public QObject {
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void read_data();
    void read();
    void everyZoneReadsBack();
};

void tst_NewsFile::encode_data()
{
    QTest::addColumn<NewsSettings>("settings");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("defaults") << NewsSettings{} << QByteArray("000000000 00");
    QTest::newRow("all locks") << allLocks() << QByteArray("00FF005F0 2A");
    QTest::newRow("sport scores lock") << changed([](NewsSettings &s) { s.lockSportScores = true; })
                                       << QByteArray("00F000000 0A");
    QTest::newRow("news stories lock") << changed([](NewsSettings &s) { s.lockNewsStories = true; })
                                       << QByteArray("0002000F0 00");
    QTest::newRow("news options lock") << changed([](NewsSettings &s) { s.lockNewsOptions = true; })
                                       << QByteArray("000D00500 20");
    QTest::newRow("professional scores off")
        << changed([](NewsSettings &s) { s.mlbScores = s.nhlScores = s.nbaScores = s.nflScores = false; })
        << QByteArray("F00000000 00");
    QTest::newRow("NBA off") << changed([](NewsSettings &s) { s.nbaScores = false; }) << QByteArray("200000000 00");
    QTest::newRow("schedules off, stock off, high priority") << changed([](NewsSettings &s) {
        s.gameSchedules = GameSchedules::Off;
        s.stockReports = false;
        s.highPriorityTextFiles = true;
    }) << QByteArray("0B0000000 00");
    QTest::newRow("schedules auto") << changed([](NewsSettings &s) { s.gameSchedules = GameSchedules::Auto; })
                                    << QByteArray("040000000 00");
    QTest::newRow("long stories off") << changed([](NewsSettings &s) { s.longNewsStories = false; })
                                      << QByteArray("000010000 00");
    QTest::newRow("stories off") << changed([](NewsSettings &s) {
        s.entertainmentNews = s.businessNews = s.worldNews = s.sportNews = false;
    }) << QByteArray("00000F000 00");
    QTest::newRow("business off") << changed([](NewsSettings &s) { s.businessNews = false; })
                                  << QByteArray("000004000 00");
    QTest::newRow("rotate") << changed([](NewsSettings &s) { s.storyMode = StoryMode::Rotate; })
                            << QByteArray("000000001 00");
    QTest::newRow("scroll") << changed([](NewsSettings &s) { s.storyMode = StoryMode::Scroll; })
                            << QByteArray("000000002 00");
    QTest::newRow("EST") << changed([](NewsSettings &s) { s.timeZone = TimeZone::EST; }) << QByteArray("000000000000");
    QTest::newRow("CDT") << changed([](NewsSettings &s) { s.timeZone = TimeZone::CDT; }) << QByteArray("000000000300");
    QTest::newRow("HDT") << changed([](NewsSettings &s) { s.timeZone = TimeZone::HDT; }) << QByteArray("000000000900");
    QTest::newRow("odds off") << changed([](NewsSettings &s) { s.sportScoreOddsAndWeather = false; })
                              << QByteArray("000000000 10");
    QTest::newRow("college off") << changed([](NewsSettings &s) { s.basketballScores = s.footballScores = false; })
                                 << QByteArray("000000000 05");
    QTest::newRow("all locks, odds and college off") << changed([](NewsSettings &s) {
        s = allLocks();
        s.sportScoreOddsAndWeather = s.basketballScores = s.footballScores = false;
    }) << QByteArray("00FF005F0 3F");
}

void tst_NewsFile::encode()
{
    QFETCH(NewsSettings, settings);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeNewsFile(settings), bytes);
    QCOMPARE(readNewsFile(bytes), settings);
}

void tst_NewsFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<NewsSettings>("settings");
    QTest::newRow("all F") << QByteArray("FFFFFFFFFFFF") << changed([](NewsSettings &s) {
        s = allLocks();
        s.mlbScores = s.nhlScores = s.nbaScores = s.nflScores = false;
        s.stockReports = false;
        s.highPriorityTextFiles = true;
        s.longNewsStories = false;
        s.entertainmentNews = s.businessNews = s.worldNews = s.sportNews = false;
        s.sportScoreOddsAndWeather = s.basketballScores = s.footballScores = false;
    });
    QTest::newRow("lower case") << QByteArray("ffffffffffff") << NewsSettings{};
    QTest::newRow("empty") << QByteArray() << NewsSettings{};
    QTest::newRow("short") << QByteArray("8C") << changed([](NewsSettings &s) { s.mlbScores = false; });
    QTest::newRow("short, up to the zone") << QByteArray("0000000025") << changed([](NewsSettings &s) {
        s.storyMode = StoryMode::Scroll;
        s.timeZone = TimeZone::MDT;
    });
    QTest::newRow("longer than twelve") << QByteArray("000000000 00FFFF") << NewsSettings{};
    QTest::newRow("unknown mode and zone") << QByteArray("000000003A00") << NewsSettings{};
    QTest::newRow("schedules off") << QByteArray("080000000 00")
                                   << changed([](NewsSettings &s) { s.gameSchedules = GameSchedules::Off; });
    // Each lock is read from any of the characters that spell it.
    QTest::newRow("sport lock at 2") << QByteArray("001000000 00")
                                     << changed([](NewsSettings &s) { s.lockSportScores = true; });
    QTest::newRow("sport lock at 11, bit 2")
        << QByteArray("000000000 02") << changed([](NewsSettings &s) { s.lockSportScores = true; });
    QTest::newRow("news options at 3, bit 4")
        << QByteArray("000400000 00") << changed([](NewsSettings &s) { s.lockNewsOptions = true; });
    QTest::newRow("news options at 6, bit 1")
        << QByteArray("000000100 00") << changed([](NewsSettings &s) { s.lockNewsOptions = true; });
    QTest::newRow("no lock at 6 from bits 8 and 2") << QByteArray("000000A00 00") << NewsSettings{};
    QTest::newRow("news options at 10") << QByteArray("000000000 20")
                                        << changed([](NewsSettings &s) { s.lockNewsOptions = true; });
    QTest::newRow("news stories at 3") << QByteArray("000200000 00")
                                       << changed([](NewsSettings &s) { s.lockNewsStories = true; });
    QTest::newRow("news stories at 7") << QByteArray("000000010 00")
                                       << changed([](NewsSettings &s) { s.lockNewsStories = true; });
}

void tst_NewsFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(NewsSettings, settings);
    QCOMPARE(readNewsFile(bytes), settings);
}

void tst_NewsFile::everyZoneReadsBack()
{
    for (int zone = int(TimeZone::None); zone <= int(TimeZone::HDT); ++zone) {
        NewsSettings settings;
        settings.timeZone = TimeZone(zone);
        const QByteArray bytes = encodeNewsFile(settings);
        QCOMPARE(bytes.at(9), zone == 0 ? ' ' : char('0' + zone - 1));
        QCOMPARE(readNewsFile(bytes), settings);
    }
}

QTEST_APPLESS_MAIN(tst_NewsFile)
#include "tst_NewsFile.moc"
