#include "suite/news/NewsFile.h"

#include "suite/counter/DigitRules.h"

namespace suite::news {

using suite::counter::HexDigitChar;
using suite::counter::HexDigitValue;

namespace {

int bit(bool set, int value)
{
    return set ? value : 0;
}

} // namespace

NewsSettings readNewsFile(QByteArrayView bytes)
{
    NewsSettings settings;
    const auto digit = [&](qsizetype at) { return at < bytes.size() ? HexDigitValue(bytes[at]) : 0; };
    const auto character = [&](qsizetype at) { return at < bytes.size() ? bytes[at] : '\0'; };

    const int scores = digit(0);
    settings.mlbScores = !(scores & 8);
    settings.nhlScores = !(scores & 4);
    settings.nbaScores = !(scores & 2);
    settings.nflScores = !(scores & 1);

    const int options = digit(1);
    switch (options & 0xC) {
    case 4: settings.gameSchedules = GameSchedules::Auto; break;
    case 8: settings.gameSchedules = GameSchedules::Off; break;
    default: settings.gameSchedules = GameSchedules::On; break;
    }
    settings.stockReports = !(options & 2);
    settings.highPriorityTextFiles = options & 1;

    const int storyLocks = digit(3);
    settings.lockSportScores = digit(2) != 0 || (digit(11) & 0xA) != 0;
    settings.lockNewsStories = (storyLocks & 2) != 0 || digit(7) != 0;
    settings.lockNewsOptions = (storyLocks & 0xD) != 0 || (digit(6) & 0x5) != 0 || (digit(10) & 2) != 0;

    settings.longNewsStories = !(digit(4) & 1);

    const int stories = digit(5);
    settings.entertainmentNews = !(stories & 8);
    settings.businessNews = !(stories & 4);
    settings.worldNews = !(stories & 2);
    settings.sportNews = !(stories & 1);

    switch (character(8)) {
    case '1': settings.storyMode = StoryMode::Rotate; break;
    case '2': settings.storyMode = StoryMode::Scroll; break;
    default: settings.storyMode = StoryMode::CondAuto; break;
    }

    const char zone = character(9);
    if (zone >= '0' && zone <= '9')
        settings.timeZone = TimeZone(int(TimeZone::EST) + (zone - '0'));

    settings.sportScoreOddsAndWeather = !(digit(10) & 1);

    const int college = digit(11);
    settings.basketballScores = !(college & 4);
    settings.footballScores = !(college & 1);
    return settings;
}

QByteArray encodeNewsFile(const NewsSettings &s)
{
    QByteArray bytes(NewsFileSize, '0');
    bytes[0] = HexDigitChar(bit(!s.mlbScores, 8) | bit(!s.nhlScores, 4) | bit(!s.nbaScores, 2) | bit(!s.nflScores, 1));
    bytes[1]
        = HexDigitChar(bit(s.gameSchedules == GameSchedules::Off, 8) | bit(s.gameSchedules == GameSchedules::Auto, 4)
                       | bit(!s.stockReports, 2) | bit(s.highPriorityTextFiles, 1));
    bytes[2] = s.lockSportScores ? 'F' : '0';
    bytes[3] = HexDigitChar(bit(s.lockNewsOptions, 13) + bit(s.lockNewsStories, 2));
    bytes[4] = s.longNewsStories ? '0' : '1';
    bytes[5] = HexDigitChar(bit(!s.entertainmentNews, 8) | bit(!s.businessNews, 4) | bit(!s.worldNews, 2)
                            | bit(!s.sportNews, 1));
    bytes[6] = s.lockNewsOptions ? '5' : '0';
    bytes[7] = s.lockNewsStories ? 'F' : '0';
    switch (s.storyMode) {
    case StoryMode::CondAuto: bytes[8] = '0'; break;
    case StoryMode::Rotate: bytes[8] = '1'; break;
    case StoryMode::Scroll: bytes[8] = '2'; break;
    }
    bytes[9] = s.timeZone < TimeZone::EST || s.timeZone > TimeZone::HDT
        ? ' '
        : char('0' + (int(s.timeZone) - int(TimeZone::EST)));
    bytes[10] = HexDigitChar(bit(s.lockNewsOptions, 2) | bit(!s.sportScoreOddsAndWeather, 1));
    bytes[11] = HexDigitChar(bit(s.lockSportScores, 8 | 2) | bit(!s.basketballScores, 4) | bit(!s.footballScores, 1));
    return bytes;
}

} // namespace suite::news
