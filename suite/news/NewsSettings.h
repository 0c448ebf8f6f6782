#pragma once

// What a news file selects: the stories, scores and reports shown, how stories
// are shown, the time zone, and which option groups the IR keyboard may not
// change. The defaults are those of a new file.
namespace suite::news {

enum class StoryMode { CondAuto, Rotate, Scroll };
enum class GameSchedules { Off, On, Auto };
// None, then the ten zones in the order the file numbers them "0" to "9".
enum class TimeZone { None, EST, EDT, CST, CDT, MST, MDT, PST, PDT, HST, HDT };

struct NewsSettings {
    StoryMode storyMode = StoryMode::CondAuto;
    GameSchedules gameSchedules = GameSchedules::On;
    bool highPriorityTextFiles = false;
    bool longNewsStories = true;
    bool sportScoreOddsAndWeather = true;

    bool worldNews = true;
    bool sportNews = true;
    bool businessNews = true;
    bool entertainmentNews = true;
    bool stockReports = true;

    bool nflScores = true;
    bool nbaScores = true;
    bool nhlScores = true;
    bool mlbScores = true;
    bool footballScores = true;
    bool basketballScores = true;

    bool lockSportScores = false;
    bool lockNewsStories = false;
    bool lockNewsOptions = false;

    TimeZone timeZone = TimeZone::None;

    friend bool operator==(const NewsSettings &, const NewsSettings &) = default;
};

} // namespace suite::news
