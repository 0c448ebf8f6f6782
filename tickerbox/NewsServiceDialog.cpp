#include "tickerbox/NewsServiceDialog.h"

#include "tickerbox/TickerboxTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tickerbox {

using namespace suite::news;

namespace {

QComboBox *list(const char *name, const QList<std::pair<QString, int>> &items)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    for (const auto &[text, value] : items)
        box->addItem(text, value);
    return box;
}

void select(QComboBox *box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

int selected(const QComboBox *box)
{
    return box->currentData().toInt();
}

QGroupBox *group(const QString &caption, const QList<QWidget *> &controls)
{
    auto *box = new QGroupBox(caption);
    auto *layout = new QVBoxLayout(box);
    for (QWidget *control : controls)
        layout->addWidget(control);
    layout->addStretch();
    return box;
}

QWidget *labelled(const QString &caption, QComboBox *box)
{
    auto *both = new QWidget;
    auto *layout = new QVBoxLayout(both);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    return both;
}

} // namespace

NewsServiceDialog::NewsServiceDialog(const QString &fileName, QWidget *owner) : QDialog(owner)
{
    setWindowTitle(TickerboxTexts::NewsCaption.arg(fileName));

    // The story-mode and game-schedule lists are sorted, the time zones in the
    // file's order.
    m_storyMode = list("storyMode",
                       {{QStringLiteral("Cond. / Auto"), int(StoryMode::CondAuto)},
                        {QStringLiteral("Rotate Mode"), int(StoryMode::Rotate)},
                        {QStringLiteral("Scroll Mode"), int(StoryMode::Scroll)}});
    m_gameSchedules = list("gameSchedules",
                           {{QStringLiteral("Auto"), int(GameSchedules::Auto)},
                            {QStringLiteral("Off"), int(GameSchedules::Off)},
                            {QStringLiteral("On"), int(GameSchedules::On)}});
    QList<std::pair<QString, int>> zones;
    const QStringList zoneNames{QStringLiteral("None"), QStringLiteral("EST"), QStringLiteral("EDT"),
                                QStringLiteral("CST"),  QStringLiteral("CDT"), QStringLiteral("MST"),
                                QStringLiteral("MDT"),  QStringLiteral("PST"), QStringLiteral("PDT"),
                                QStringLiteral("HST"),  QStringLiteral("HDT")};
    for (int zone = 0; zone < zoneNames.size(); ++zone)
        zones.append({zoneNames[zone], int(TimeZone::None) + zone});
    m_timeZone = list("timeZone", zones);

    QCheckBox *highPriorityTextFiles = addCheck(QStringLiteral("High Priority Text Files"), "highPriorityTextFiles",
                                                &NewsSettings::highPriorityTextFiles);
    QCheckBox *longNewsStories
        = addCheck(QStringLiteral("Long News Stories"), "longNewsStories", &NewsSettings::longNewsStories);
    QCheckBox *sportScoreOddsAndWeather = addCheck(QStringLiteral("Sport Score Odds and Weather"),
                                                   "sportScoreOddsAndWeather", &NewsSettings::sportScoreOddsAndWeather);
    QCheckBox *worldNews = addCheck(QStringLiteral("World News"), "worldNews", &NewsSettings::worldNews);
    QCheckBox *sportNews = addCheck(QStringLiteral("Sport News"), "sportNews", &NewsSettings::sportNews);
    QCheckBox *businessNews = addCheck(QStringLiteral("Business News"), "businessNews", &NewsSettings::businessNews);
    QCheckBox *entertainmentNews
        = addCheck(QStringLiteral("Entertainment News"), "entertainmentNews", &NewsSettings::entertainmentNews);
    QCheckBox *stockReports = addCheck(QStringLiteral("Stock Reports"), "stockReports", &NewsSettings::stockReports);
    QCheckBox *nflScores = addCheck(QStringLiteral("NFL Scores"), "nflScores", &NewsSettings::nflScores);
    QCheckBox *nbaScores = addCheck(QStringLiteral("NBA Scores"), "nbaScores", &NewsSettings::nbaScores);
    QCheckBox *nhlScores = addCheck(QStringLiteral("NHL Scores"), "nhlScores", &NewsSettings::nhlScores);
    QCheckBox *mlbScores = addCheck(QStringLiteral("MLB Scores"), "mlbScores", &NewsSettings::mlbScores);
    QCheckBox *footballScores
        = addCheck(QStringLiteral("Football Scores"), "footballScores", &NewsSettings::footballScores);
    QCheckBox *basketballScores
        = addCheck(QStringLiteral("Basketball Scores"), "basketballScores", &NewsSettings::basketballScores);
    QCheckBox *lockSportScores
        = addCheck(QStringLiteral("Sport Scores"), "lockSportScores", &NewsSettings::lockSportScores);
    QCheckBox *lockNewsStories
        = addCheck(QStringLiteral("News Stories"), "lockNewsStories", &NewsSettings::lockNewsStories);
    QCheckBox *lockNewsOptions
        = addCheck(QStringLiteral("News Options"), "lockNewsOptions", &NewsSettings::lockNewsOptions);

    auto *groups = new QGridLayout;
    groups->addWidget(group(QStringLiteral("News Options"),
                            {labelled(QStringLiteral("News Story Mode"), m_storyMode),
                             labelled(QStringLiteral("Game Schedules"), m_gameSchedules), highPriorityTextFiles,
                             longNewsStories, sportScoreOddsAndWeather}),
                      0, 0, 2, 1);
    groups->addWidget(
        group(QStringLiteral("News Stories"), {worldNews, sportNews, businessNews, entertainmentNews, stockReports}), 0,
        1);
    groups->addWidget(group(QStringLiteral("Professional Sports"), {nflScores, nbaScores, nhlScores, mlbScores}), 0, 2);
    groups->addWidget(group(QStringLiteral("NCAA College Sports"), {footballScores, basketballScores}), 1, 1);
    groups->addWidget(group(QStringLiteral("IR Keyboard Lock"), {lockSportScores, lockNewsStories, lockNewsOptions}), 1,
                      2);
    groups->addWidget(group(QStringLiteral("Time Zone"), {m_timeZone}), 2, 0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    QPushButton *defaults = buttons->addButton(QStringLiteral("&Default"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaultButton"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &NewsServiceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewsServiceDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] { showSettings(NewsSettings{}); });

    showSettings(NewsSettings{});
}

QCheckBox *NewsServiceDialog::addCheck(const QString &caption, const char *name, bool NewsSettings::*flag)
{
    auto *check = new QCheckBox(caption);
    check->setObjectName(QLatin1String(name));
    m_checks.append({check, flag});
    return check;
}

void NewsServiceDialog::showSettings(const NewsSettings &settings)
{
    select(m_storyMode, int(settings.storyMode));
    select(m_gameSchedules, int(settings.gameSchedules));
    select(m_timeZone, int(settings.timeZone));
    for (const auto &[check, flag] : m_checks)
        check->setChecked(settings.*flag);
}

NewsSettings NewsServiceDialog::settings() const
{
    NewsSettings settings;
    settings.storyMode = StoryMode(selected(m_storyMode));
    settings.gameSchedules = GameSchedules(selected(m_gameSchedules));
    settings.timeZone = TimeZone(selected(m_timeZone));
    for (const auto &[check, flag] : m_checks)
        settings.*flag = check->isChecked();
    return settings;
}

} // namespace tickerbox
