#include "tickerbox/CounterPage.h"

#include "tests/fixtures/Controls.h"
#include "tests/tickerbox/RecordingPrompter.h"
#include "tests/tickerbox/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::control;
using namespace suite::counter;
using tickerbox::CounterPage;
using user_input::chooseItem;
using user_input::listItems;
using user_input::retype;

namespace {

QWidget *controlWithId(const QWidget &page, int id)
{
    for (QWidget *child : page.findChildren<QWidget *>()) {
        if (child->property("controlId").toInt() == id)
            return child;
    }
    return nullptr;
}

} // namespace

class tst_CounterPage : public QObject {
    Q_OBJECT
private slots:
    void showsTheDefaults();
    void listContents();
    void directionNamesTheChangeValue();
    void startTimeEnablesTheStopTime();
    void showsLoadedSettings();
    void valueChecks_data();
    void valueChecks();
    void takesWhatIsShown();
    void counterTwoTargetFilesRunBackwards();
};

void tst_CounterPage::showsTheDefaults()
{
    RecordingPrompter prompter;
    CounterPage page(1, prompter);
    page.show();
    QVERIFY(!control<QCheckBox>(page, "counterOn")->isChecked());
    QVERIFY(control<QRadioButton>(page, "increment")->isChecked());
    QCOMPARE(control<QComboBox>(page, "unit")->currentText(), QStringLiteral("Minutes"));
    QCOMPARE(control<QLineEdit>(page, "startValue")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLineEdit>(page, "changeValue")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(page, "targetValue")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(page, "changeValueLabel")->text(), QStringLiteral("Inc Value"));
    QCOMPARE(control<QComboBox>(page, "startTime")->currentText(), QStringLiteral("Always"));
    auto *stopTime = control<QComboBox>(page, "stopTime");
    QCOMPARE(stopTime->currentIndex(), -1);
    QVERIFY(!stopTime->isEnabled());
    for (int file = 1; file <= TargetFileCount; ++file)
        QVERIFY(!control<QCheckBox>(page, QStringLiteral("targetFile%1").arg(file))->isChecked());
    QVERIFY(!control<QCheckBox>(page, "onWeekends")->isChecked());
    QVERIFY(!control<QCheckBox>(page, "autoReload")->isChecked());
    QVERIFY(page.takeSettings() == CounterSettings{});
}

void tst_CounterPage::listContents()
{
    RecordingPrompter prompter;
    CounterPage page(3, prompter);
    QCOMPARE(listItems(control<QComboBox>(page, "unit")), QStringList({u"Minutes"_s, u"Hours"_s, u"Days"_s}));
    const QStringList startTimes = listItems(control<QComboBox>(page, "startTime"));
    QCOMPARE(startTimes.size(), 146);
    QCOMPARE(startTimes.mid(0, 4), QStringList({u"Always"_s, u"Never"_s, u"6:00 AM"_s, u"6:10 AM"_s}));
    const qsizetype lateEvening = startTimes.indexOf(QStringLiteral("11:50 PM"));
    QCOMPARE(startTimes.mid(lateEvening, 3), QStringList({u"11:50 PM"_s, u"12:00 AM"_s, u"12:10 AM"_s}));
    QCOMPARE(startTimes.indexOf(QStringLiteral("12:00 PM")), 2 + 36);
    QCOMPARE(startTimes.last(), QStringLiteral("5:50 AM"));
    QCOMPARE(listItems(control<QComboBox>(page, "stopTime")), startTimes.mid(2));
}

void tst_CounterPage::directionNamesTheChangeValue()
{
    RecordingPrompter prompter;
    CounterPage page(1, prompter);
    page.show();
    auto *label = control<QLabel>(page, "changeValueLabel");
    QTest::mouseClick(control<QRadioButton>(page, "decrement"), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Dec Value"));
    QVERIFY(!control<QRadioButton>(page, "increment")->isChecked());
    QTest::mouseClick(control<QRadioButton>(page, "increment"), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Inc Value"));
    QCOMPARE(page.takeSettings()->direction, CounterDirection::Increment);
}

void tst_CounterPage::startTimeEnablesTheStopTime()
{
    RecordingPrompter prompter;
    CounterPage page(1, prompter);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *stopTime = control<QComboBox>(page, "stopTime");
    chooseItem(control<QComboBox>(page, "startTime"), QStringLiteral("6:00 AM"));
    QVERIFY(stopTime->isEnabled());
    chooseItem(stopTime, QStringLiteral("11:50 PM"));
    chooseItem(control<QComboBox>(page, "startTime"), QStringLiteral("Never"));
    QVERIFY(!stopTime->isEnabled());
    // The disabled list keeps its time, and it is kept.
    QCOMPARE(stopTime->currentText(), QStringLiteral("11:50 PM"));
    const std::optional<CounterSettings> settings = page.takeSettings();
    QCOMPARE(settings->startTime, QStringLiteral("Never"));
    QCOMPARE(settings->stopTime, QStringLiteral("11:50 PM"));
}

void tst_CounterPage::showsLoadedSettings()
{
    RecordingPrompter prompter;
    CounterPage page(4, prompter);
    CounterSettings settings;
    settings.on = true;
    settings.direction = CounterDirection::Decrement;
    settings.unit = CounterUnit::Days;
    settings.startTime = QStringLiteral("Never");
    settings.stopTime = QStringLiteral("12:00 AM");
    settings.startValue = 500;
    settings.changeValue = 5;
    settings.targetValue = 20;
    settings.targetFiles = {false, false, true, false, true};
    settings.onWeekends = true;
    page.showSettings(settings);
    page.show();
    QCOMPARE(control<QLabel>(page, "changeValueLabel")->text(), QStringLiteral("Dec Value"));
    QVERIFY(!control<QComboBox>(page, "stopTime")->isEnabled());
    QCOMPARE(control<QComboBox>(page, "stopTime")->currentText(), QStringLiteral("12:00 AM"));
    QCOMPARE(control<QComboBox>(page, "unit")->currentText(), QStringLiteral("Days"));
    QCOMPARE(control<QLineEdit>(page, "startValue")->text(), QStringLiteral("500"));
    QVERIFY(control<QCheckBox>(page, "targetFile3")->isChecked());
    QVERIFY(page.takeSettings() == settings);
}

void tst_CounterPage::valueChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty when taken

    const QString changeRange = QStringLiteral("Please enter an integer between 1 and 99999999.");
    const QString valueRange = QStringLiteral("Please enter an integer between 0 and 99999999.");
    const QString notInteger = QStringLiteral("Please enter an integer.");
    QTest::newRow("step 0") << u"changeValue"_s << u"0"_s << changeRange;
    QTest::newRow("step 1") << u"changeValue"_s << u"1"_s << QString();
    QTest::newRow("step 99999999") << u"changeValue"_s << u"99999999"_s << QString();
    QTest::newRow("step 100000000") << u"changeValue"_s << u"100000000"_s << changeRange;
    QTest::newRow("step empty") << u"changeValue"_s << u""_s << notInteger;
    QTest::newRow("start 0") << u"startValue"_s << u"0"_s << QString();
    QTest::newRow("start 99999999") << u"startValue"_s << u"99999999"_s << QString();
    QTest::newRow("start 100000000") << u"startValue"_s << u"100000000"_s << valueRange;
    QTest::newRow("start negative") << u"startValue"_s << u"-1"_s << valueRange;
    QTest::newRow("start not a number") << u"startValue"_s << u"12a"_s << notInteger;
    QTest::newRow("target 0") << u"targetValue"_s << u"0"_s << QString();
    QTest::newRow("target 100000000") << u"targetValue"_s << u"100000000"_s << valueRange;
    QTest::newRow("target decimal") << u"targetValue"_s << u"1.5"_s << notInteger;
}

void tst_CounterPage::valueChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    RecordingPrompter prompter;
    CounterPage page(1, prompter);
    page.show();
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *box = control<QLineEdit>(page, field);
    retype(box, typed);
    control<QCheckBox>(page, "counterOn")->setFocus();

    const std::optional<CounterSettings> settings = page.takeSettings();
    if (refusal.isEmpty()) {
        QVERIFY(prompter.script.messages.isEmpty());
        QVERIFY(settings);
        const quint32 value = typed.toUInt();
        QCOMPARE(field == QLatin1String("changeValue") ? settings->changeValue
                 : field == QLatin1String("startValue") ? settings->startValue
                                                        : settings->targetValue,
                 value);
        return;
    }
    QVERIFY(!settings);
    QCOMPARE(prompter.messageTexts(), QStringList{refusal});
    QCOMPARE(prompter.script.messages[0].icon, platform::Prompter::Icon::Exclamation);
    QCOMPARE(QApplication::focusWidget(), box);
}

void tst_CounterPage::takesWhatIsShown()
{
    RecordingPrompter prompter;
    CounterPage page(5, prompter);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(control<QCheckBox>(page, "counterOn"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(page, "decrement"), Qt::LeftButton);
    chooseItem(control<QComboBox>(page, "unit"), QStringLiteral("Hours"));
    retype(control<QLineEdit>(page, "startValue"), QStringLiteral("100"));
    retype(control<QLineEdit>(page, "changeValue"), QStringLiteral("2"));
    retype(control<QLineEdit>(page, "targetValue"), QStringLiteral("10"));
    QTest::mouseClick(control<QCheckBox>(page, "targetFile2"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(page, "targetFile4"), Qt::LeftButton);
    chooseItem(control<QComboBox>(page, "startTime"), QStringLiteral("6:10 AM"));
    chooseItem(control<QComboBox>(page, "stopTime"), QStringLiteral("12:00 PM"));
    QTest::mouseClick(control<QCheckBox>(page, "autoReload"), Qt::LeftButton);

    CounterSettings expected;
    expected.on = true;
    expected.direction = CounterDirection::Decrement;
    expected.unit = CounterUnit::Hours;
    expected.startValue = 100;
    expected.changeValue = 2;
    expected.targetValue = 10;
    expected.targetFiles = {false, true, false, true, false};
    expected.startTime = QStringLiteral("6:10 AM");
    expected.stopTime = QStringLiteral("12:00 PM");
    expected.autoReload = true;
    QVERIFY(page.takeSettings() == expected);
}

void tst_CounterPage::counterTwoTargetFilesRunBackwards()
{
    RecordingPrompter prompter;
    CounterPage page(2, prompter);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QStringList captions{u"One"_s, u"Two"_s, u"Three"_s, u"Four"_s, u"Five"_s};
    for (int file = 0; file < TargetFileCount; ++file) {
        auto *box = qobject_cast<QCheckBox *>(controlWithId(page, 1062 - file));
        QVERIFY(box);
        QCOMPARE(box->text(), captions[file]);
    }
    QTest::mouseClick(qobject_cast<QCheckBox *>(controlWithId(page, 1062)), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QCheckBox *>(controlWithId(page, 1059)), Qt::LeftButton);
    const std::array<bool, 5> expected{true, false, false, true, false};
    QCOMPARE(page.takeSettings()->targetFiles, expected);

    // Every other page runs the usual way.
    CounterPage first(1, prompter);
    QCOMPARE(qobject_cast<QCheckBox *>(controlWithId(first, 1035))->text(), QStringLiteral("One"));
    QCOMPARE(qobject_cast<QCheckBox *>(controlWithId(first, 1039))->text(), QStringLiteral("Five"));
}

QTEST_MAIN(tst_CounterPage)
#include "tst_CounterPage.moc"
