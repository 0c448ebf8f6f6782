#include "tickerbox/NewsServiceDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/tickerbox/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::control;
using namespace suite::news;
using tickerbox::NewsServiceDialog;

namespace {

// The captions of the check boxes of a group, in order.
QStringList checkCaptions(const NewsServiceDialog &dialog, const QString &group)
{
    QStringList captions;
    for (const QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        if (box->title() != group)
            continue;
        for (const QCheckBox *check : box->findChildren<QCheckBox *>())
            captions << check->text();
    }
    return captions;
}

} // namespace

class tst_NewsServiceDialog : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheDefaults();
    void showsGroupsAndLists();
    void userChoicesAreTaken();
    void shownSettingsAreTakenBack();
    void defaultRestoresTheDefaults();
};

void tst_NewsServiceDialog::opensWithTheDefaults()
{
    NewsServiceDialog dialog(u"site.nws"_s, nullptr);
    QCOMPARE(dialog.windowTitle(), u"News Service Setup  -  site.nws"_s);
    QCOMPARE(control<QComboBox>(dialog, "storyMode")->currentText(), u"Cond. / Auto"_s);
    QCOMPARE(control<QComboBox>(dialog, "gameSchedules")->currentText(), u"On"_s);
    QCOMPARE(control<QComboBox>(dialog, "timeZone")->currentText(), u"None"_s);
    QVERIFY(!control<QCheckBox>(dialog, "highPriorityTextFiles")->isChecked());
    QVERIFY(control<QCheckBox>(dialog, "longNewsStories")->isChecked());
    QVERIFY(control<QCheckBox>(dialog, "mlbScores")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "lockNewsOptions")->isChecked());
    QCOMPARE(dialog.settings(), NewsSettings{});
}

void tst_NewsServiceDialog::showsGroupsAndLists()
{
    NewsServiceDialog dialog(u"site.nws"_s, nullptr);
    QCOMPARE(user_input::listItems(control<QComboBox>(dialog, "storyMode")),
             QStringList({u"Cond. / Auto"_s, u"Rotate Mode"_s, u"Scroll Mode"_s}));
    QCOMPARE(user_input::listItems(control<QComboBox>(dialog, "gameSchedules")), QStringList({u"Auto"_s, u"Off"_s, u"On"_s}));
    QCOMPARE(user_input::listItems(control<QComboBox>(dialog, "timeZone")),
             QStringList({u"None"_s, u"EST"_s, u"EDT"_s, u"CST"_s, u"CDT"_s, u"MST"_s, u"MDT"_s, u"PST"_s, u"PDT"_s,
                          u"HST"_s, u"HDT"_s}));
    QCOMPARE(checkCaptions(dialog, u"News Options"_s),
             QStringList({u"High Priority Text Files"_s, u"Long News Stories"_s, u"Sport Score Odds and Weather"_s}));
    QCOMPARE(checkCaptions(dialog, u"News Stories"_s),
             QStringList({u"World News"_s, u"Sport News"_s, u"Business News"_s, u"Entertainment News"_s,
                          u"Stock Reports"_s}));
    QCOMPARE(checkCaptions(dialog, u"Professional Sports"_s),
             QStringList({u"NFL Scores"_s, u"NBA Scores"_s, u"NHL Scores"_s, u"MLB Scores"_s}));
    QCOMPARE(checkCaptions(dialog, u"NCAA College Sports"_s),
             QStringList({u"Football Scores"_s, u"Basketball Scores"_s}));
    QCOMPARE(checkCaptions(dialog, u"IR Keyboard Lock"_s),
             QStringList({u"Sport Scores"_s, u"News Stories"_s, u"News Options"_s}));
    QCOMPARE(control<QPushButton>(dialog, "defaultButton")->text(), u"&Default"_s);
}

void tst_NewsServiceDialog::userChoicesAreTaken()
{
    NewsServiceDialog dialog(u"site.nws"_s, nullptr);
    dialog.show();
    user_input::chooseItem(control<QComboBox>(dialog, "storyMode"), u"Scroll Mode"_s);
    user_input::chooseItem(control<QComboBox>(dialog, "gameSchedules"), u"Auto"_s);
    user_input::chooseItem(control<QComboBox>(dialog, "timeZone"), u"HDT"_s);
    QTest::mouseClick(control<QCheckBox>(dialog, "highPriorityTextFiles"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(dialog, "businessNews"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(dialog, "basketballScores"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(dialog, "lockNewsStories"), Qt::LeftButton);

    NewsSettings expected;
    expected.storyMode = StoryMode::Scroll;
    expected.gameSchedules = GameSchedules::Auto;
    expected.timeZone = TimeZone::HDT;
    expected.highPriorityTextFiles = true;
    expected.businessNews = false;
    expected.basketballScores = false;
    expected.lockNewsStories = true;
    QCOMPARE(dialog.settings(), expected);
}

void tst_NewsServiceDialog::shownSettingsAreTakenBack()
{
    NewsSettings settings;
    settings.storyMode = StoryMode::Rotate;
    settings.gameSchedules = GameSchedules::Off;
    settings.timeZone = TimeZone::EST;
    settings.sportScoreOddsAndWeather = false;
    settings.nhlScores = false;
    settings.footballScores = false;
    settings.lockSportScores = true;
    settings.lockNewsOptions = true;
    NewsServiceDialog dialog(u"site.nws"_s, nullptr);
    dialog.showSettings(settings);
    QCOMPARE(control<QComboBox>(dialog, "gameSchedules")->currentText(), u"Off"_s);
    QCOMPARE(control<QComboBox>(dialog, "timeZone")->currentText(), u"EST"_s);
    QVERIFY(!control<QCheckBox>(dialog, "nhlScores")->isChecked());
    QVERIFY(control<QCheckBox>(dialog, "lockSportScores")->isChecked());
    QCOMPARE(dialog.settings(), settings);
}

void tst_NewsServiceDialog::defaultRestoresTheDefaults()
{
    NewsSettings settings;
    settings.storyMode = StoryMode::Scroll;
    settings.timeZone = TimeZone::PST;
    settings.worldNews = false;
    settings.lockNewsStories = true;
    NewsServiceDialog dialog(u"site.nws"_s, nullptr);
    dialog.showSettings(settings);
    dialog.show();
    QTest::mouseClick(control<QPushButton>(dialog, "defaultButton"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(control<QComboBox>(dialog, "storyMode")->currentText(), u"Cond. / Auto"_s);
    QCOMPARE(control<QComboBox>(dialog, "timeZone")->currentText(), u"None"_s);
    QVERIFY(control<QCheckBox>(dialog, "worldNews")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "lockNewsStories")->isChecked());
    QCOMPARE(dialog.settings(), NewsSettings{});
}

QTEST_MAIN(tst_NewsServiceDialog)
#include "tst_NewsServiceDialog.moc"
