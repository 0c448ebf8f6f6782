#include "venuebook/scheduleforms/ScheduleDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/tickerbox/UserInput.h"
#include "tests/venuebook/schedules/ScheduleSteps.h"

#include "suite/sitestore/MsgListItem.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

using fixtures::control;
using platform::Prompter;
using suite::sitestore::MsgListItem;
using schedule_steps::Now;
using schedule_steps::rescheduled;
using schedule_steps::scheduled;
using user_input::chooseItem;
using user_input::listItems;
using venuebook::scheduleforms::ScheduleDialog;
using venuebook::schedules::ScheduleChoice;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(suite::sitestore::MsgListItem)

namespace {

const MsgListItem Monday = scheduled("Monday", "08:00 AM", "Monday", "05:00 PM", {2, 48, 1, 102});
const MsgListItem Dated =
    scheduled("7/4/2003", "09:05 AM", "7/5/2003", "05:30 PM", {12, 0, 0, 0}, "040720030905050720031730");

// Types into one part of a picker after putting the cursor on it, as a click there does.
void typeInto(QDateTimeEdit *picker, QDateTimeEdit::Section section, const QString &text)
{
    picker->setFocus(Qt::MouseFocusReason);
    picker->setSelectedSection(section);
    QTest::keyClicks(picker, text);
}

// Replaces what a picker shows: "7/4/2003" into a date picker, "09:05 AM" into a time
// picker, a part at a time.
void type(QDateTimeEdit *picker, const QString &text)
{
    if (qobject_cast<QTimeEdit *>(picker)) {
        typeInto(picker, QDateTimeEdit::HourSection, text.section(u':', 0, 0));
        typeInto(picker, QDateTimeEdit::MinuteSection, text.section(u':', 1).section(u' ', 0, 0));
        typeInto(picker, QDateTimeEdit::AmPmSection, text.section(u' ', 1));
    } else {
        typeInto(picker, QDateTimeEdit::MonthSection, text.section(u'/', 0, 0));
        typeInto(picker, QDateTimeEdit::DaySection, text.section(u'/', 1, 1));
        typeInto(picker, QDateTimeEdit::YearSection, text.section(u'/', 2));
    }
    QTest::keyClick(picker, Qt::Key_Tab);
}

// A dialog on the screen, as the message list opens it.
struct Shown {
    fixtures::ManualClock clock{Now};
    fixtures::ScriptedPrompter prompter;
    ScheduleDialog dialog;

    Shown(const MsgListItem &item, bool datesAllowed) : dialog(item, datesAllowed, clock, prompter)
    {
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("the scheduling dialog did not show");
    }
    QComboBox *list(const char *name) { return control<QComboBox>(dialog, name); }
    QDateEdit *date(const char *name) { return control<QDateEdit>(dialog, name); }
    QTimeEdit *time(const char *name) { return control<QTimeEdit>(dialog, name); }
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton); }

    // What a list shows: its entry, "-" when greyed with none, "?" when it waits for a choice.
    QString shows(const char *name)
    {
        QComboBox *box = list(name);
        const QString entry = box->currentIndex() < 0 ? QString() : box->currentText();
        if (!box->isEnabled())
            return entry.isEmpty() ? u"-"_s : u"["_s + entry + u"]"_s;
        return entry.isEmpty() ? u"?"_s : entry;
    }
    QString lists()
    {
        return QStringList{shows("startDay"), shows("startTime"), shows("stopDay"), shows("stopTime")}.join(u" | "_s);
    }
    // The start date and time, then the stop date and time.
    QStringList pickers()
    {
        return {date("startDate")->text(), time("startClock")->text(), date("stopDate")->text(),
                time("stopClock")->text()};
    }
    void typePickers(const QStringList &texts)
    {
        type(date("startDate"), texts[0]);
        type(time("startClock"), texts[1]);
        type(date("stopDate"), texts[2]);
        type(time("stopClock"), texts[3]);
    }
    bool pickersEnabled()
    {
        const bool enabled = date("startDate")->isEnabled();
        if (time("startClock")->isEnabled() != enabled || date("stopDate")->isEnabled() != enabled
            || time("stopClock")->isEnabled() != enabled)
            qFatal("the pickers are not all alike");
        return enabled;
    }
    // "day Immediate" or "time 08:00 AM", chosen in its list; "stop day ...", "stop time ..."
    // likewise.
    void step(const QString &step)
    {
        const char *name = step.startsWith(u"day ") ? "startDay"
                           : step.startsWith(u"time ") ? "startTime"
                           : step.startsWith(u"stop day ") ? "stopDay"
                                                          : "stopTime";
        QComboBox *box = list(name);
        QVERIFY2(box->isEnabled(), qPrintable(step));
        chooseItem(box, step.section(u' ', step.startsWith(u"stop ") ? 2 : 1));
    }
};

} // namespace

class tst_ScheduleDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void looks();
    void startDays_data();
    void startDays();
    void opening_data();
    void opening();
    void pickersShowTheSchedule_data();
    void pickersShowTheSchedule();
    void choosing_data();
    void choosing();
    void okGivesTheRecordsFields_data();
    void okGivesTheRecordsFields();
    void datedSchedule();
    void refusals_data();
    void refusals();
    void cancelChangesNothing();
};

void tst_ScheduleDialog::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_ScheduleDialog::looks()
{
    Shown shown(Monday, true);
    QCOMPARE(shown.dialog.windowTitle(), u"Message Scheduling"_s);
    QStringList groups;
    for (const QGroupBox *group : shown.dialog.findChildren<QGroupBox *>())
        groups << group->title();
    QCOMPARE(groups, (QStringList{u"Start"_s, u"Stop"_s}));
    for (const QGroupBox *group : shown.dialog.findChildren<QGroupBox *>()) {
        QStringList labels;
        for (const QLabel *label : group->findChildren<QLabel *>())
            labels << label->text();
        QCOMPARE(labels, (QStringList{u"Day:"_s, u"Time:"_s}));
    }
    QCOMPARE(shown.list("startTime")->count(), 146);
    QCOMPARE(shown.list("startTime")->itemText(145), u"Never"_s);
    QCOMPARE(listItems(shown.list("stopDay")),
             (QStringList{u"Sunday"_s, u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s, u"Thursday"_s, u"Friday"_s,
                          u"Saturday"_s}));
    QCOMPARE(shown.list("stopTime")->count(), 144);
    QCOMPARE(shown.list("stopTime")->itemText(143), u"11:50 PM"_s);
    QCOMPARE(shown.time("startClock")->displayFormat(), u"hh:mm AP"_s);
    QCOMPARE(shown.date("startDate")->text(), u"5/1/2026"_s);
    QCOMPARE(shown.time("startClock")->text(), u"09:30 AM"_s);
}

void tst_ScheduleDialog::startDays_data()
{
    QTest::addColumn<bool>("datesAllowed");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");
    QTest::newRow("dates allowed") << true << "Date" << 13;
    QTest::newRow("dates not allowed") << false << "Immediate" << 12;
}

void tst_ScheduleDialog::startDays()
{
    QFETCH(bool, datesAllowed);
    QFETCH(QString, last);
    QFETCH(int, count);

    Shown shown(Monday, datesAllowed);
    const QStringList days = listItems(shown.list("startDay"));
    QCOMPARE(days.size(), count);
    QCOMPARE(days.first(), u"Always"_s);
    QCOMPARE(days.last(), last);
}

void tst_ScheduleDialog::opening_data()
{
    QTest::addColumn<MsgListItem>("message");
    QTest::addColumn<bool>("datesAllowed");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<bool>("pickers");

    QTest::newRow("Monday 08:00 AM to Monday 05:00 PM")
        << Monday << true << "Monday | 08:00 AM | Monday | 05:00 PM" << false;
    QTest::newRow("a new message") << scheduled("Always", "", "", "", {0, 0, 0, 0}) << true << "Always | - | - | -"
                                   << false;
    QTest::newRow("Weekdays all day") << scheduled("Weekdays", "All Day", "Weekdays", "", {8, 144, 0, 0}) << true
                                      << "Weekdays | All Day | - | -" << false;
    QTest::newRow("Immediate") << scheduled("Immediate", "", "", "01:30", {11, 0, 0, 8}) << false
                               << "Immediate | - | - | 01:30" << false;
    QTest::newRow("dated") << Dated << true << "Date | - | - | -" << true;
    QTest::newRow("dated, where dates are not allowed") << Dated << false << "Always | - | - | -" << false;
}

void tst_ScheduleDialog::opening()
{
    QFETCH(MsgListItem, message);
    QFETCH(bool, datesAllowed);
    QFETCH(QString, lists);
    QFETCH(bool, pickers);

    Shown shown(message, datesAllowed);
    QCOMPARE(shown.lists(), lists);
    QCOMPARE(shown.pickersEnabled(), pickers);
}

void tst_ScheduleDialog::pickersShowTheSchedule_data()
{
    QTest::addColumn<MsgListItem>("message");
    QTest::addColumn<QStringList>("pickers"); // start date, start time, stop date, stop time

    QTest::newRow("dated") << Dated << QStringList{u"7/4/2003"_s, u"09:05 AM"_s, u"7/5/2003"_s, u"05:30 PM"_s};
    QTest::newRow("undated") << Monday << QStringList{u"5/1/2026"_s, u"09:30 AM"_s, u"5/1/2026"_s, u"09:30 AM"_s};
    QTest::newRow("dated with a broken stop")
        << scheduled("7/4/2003", "09:05 AM", "7/5/2003", "05:30 PM", {12, 0, 0, 0}, "04072003090599")
        << QStringList{u"7/4/2003"_s, u"09:05 AM"_s, u"5/1/2026"_s, u"09:30 AM"_s};
}

void tst_ScheduleDialog::pickersShowTheSchedule()
{
    QFETCH(MsgListItem, message);
    QFETCH(QStringList, pickers);

    Shown shown(message, true);
    QCOMPARE(shown.pickers(), pickers);
}

void tst_ScheduleDialog::choosing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<bool>("pickers");
    QTest::addColumn<QString>("firstStopTime");

    QTest::newRow("Immediate") << QStringList{u"day Immediate"_s} << "Immediate | - | - | ?" << false << "00:10";
    QTest::newRow("Immediate, then a weekday")
        << QStringList{u"day Immediate"_s, u"day Tuesday"_s} << "Tuesday | ? | - | -" << false << "12:00 AM";
    QTest::newRow("Immediate, a weekday and a start time")
        << QStringList{u"day Immediate"_s, u"day Tuesday"_s, u"time 07:10 PM"_s}
        << "Tuesday | 07:10 PM | Tuesday | 07:10 PM" << false << "12:00 AM";
    QTest::newRow("Weekdays all day") << QStringList{u"day Weekdays"_s, u"time All Day"_s}
                                      << "Weekdays | All Day | - | -" << false << "12:00 AM";
    QTest::newRow("Date") << QStringList{u"day Date"_s} << "Date | - | - | -" << true << "12:00 AM";
    QTest::newRow("Date, then Always") << QStringList{u"day Date"_s, u"day Always"_s} << "Always | - | - | -"
                                       << false << "12:00 AM";
}

void tst_ScheduleDialog::choosing()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, lists);
    QFETCH(bool, pickers);
    QFETCH(QString, firstStopTime);

    Shown shown(Monday, true);
    for (const QString &step : steps)
        shown.step(step);
    QCOMPARE(shown.lists(), lists);
    QCOMPARE(shown.pickersEnabled(), pickers);
    QComboBox *stopTimes = shown.list("stopTime");
    QCOMPARE(stopTimes->count(), 144);
    QCOMPARE(stopTimes->itemText(0), firstStopTime);
}

void tst_ScheduleDialog::okGivesTheRecordsFields_data()
{
    QTest::addColumn<MsgListItem>("message");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<MsgListItem>("result");

    QTest::newRow("unchanged") << Monday << QStringList{}
                               << scheduled("Monday", "08:00 AM", "Monday", "05:00 PM", {2, 48, 1, 102});
    QTest::newRow("another stop")
        << Monday << QStringList{u"stop day Wednesday"_s, u"stop time 11:50 PM"_s}
        << scheduled("Monday", "08:00 AM", "Wednesday", "11:50 PM", {2, 48, 3, 143});
    QTest::newRow("Weekdays all day: stop numbers 0")
        << Monday << QStringList{u"day Weekdays"_s, u"time All Day"_s}
        << scheduled("Weekdays", "All Day", "Weekdays", "", {8, 144, 0, 0});
    QTest::newRow("Everyday") << Monday << QStringList{u"day Everyday"_s, u"stop time 10:00 PM"_s}
                              << scheduled("Everyday", "08:00 AM", "Everyday", "10:00 PM", {10, 48, 0, 132});
    QTest::newRow("Immediate for three hours")
        << Monday << QStringList{u"day Immediate"_s, u"stop time 03:00"_s}
        << scheduled("Immediate", "", "", "03:00", {11, 0, 0, 17});
    QTest::newRow("Always") << Monday << QStringList{u"day Always"_s} << scheduled("Always", "", "", "", {0, 0, 0, 0});
    QTest::newRow("a dated message made weekly")
        << Dated << QStringList{u"day Sunday"_s, u"time 12:00 PM"_s}
        << scheduled("Sunday", "12:00 PM", "Sunday", "12:00 PM", {1, 72, 0, 72});
}

void tst_ScheduleDialog::okGivesTheRecordsFields()
{
    QFETCH(MsgListItem, message);
    QFETCH(QStringList, steps);
    QFETCH(MsgListItem, result);

    Shown shown(message, true);
    for (const QString &step : steps)
        shown.step(step);
    shown.click("okButton");
    QVERIFY(shown.prompter.messages.isEmpty());
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QVERIFY(shown.dialog.choice());
    QCOMPARE(rescheduled(message, *shown.dialog.choice()), result);
}

void tst_ScheduleDialog::datedSchedule()
{
    Shown shown(Monday, true);
    shown.step(u"day Date"_s);
    shown.typePickers({u"7/4/2003"_s, u"09:05 AM"_s, u"7/5/2003"_s, u"05:30 PM"_s});
    shown.click("okButton");

    QVERIFY(shown.prompter.messages.isEmpty());
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(*shown.dialog.choice(), (ScheduleChoice{"7/4/2003", "09:05 AM", "7/5/2003", "05:30 PM", 12, 0, 0, 0,
                                                     "040720030905050720031730"}));
}

void tst_ScheduleDialog::refusals_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("typed"); // the four pickers, for a date
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("lists");

    QTest::newRow("Immediate without a duration") << QStringList{u"day Immediate"_s} << QStringList{}
                                                  << "All non-grayed items must be completed."
                                                  << "Immediate | - | - | ?";
    QTest::newRow("a weekday without a start time")
        << QStringList{u"day Immediate"_s, u"day Friday"_s} << QStringList{}
        << "All non-grayed items must be completed." << "Friday | ? | - | -";
    QTest::newRow("a date that stops as it starts")
        << QStringList{u"day Date"_s} << QStringList{u"7/4/2003"_s, u"09:05 AM"_s, u"7/4/2003"_s, u"09:05 AM"_s}
        << "The stop date/time must be later than the start date/time." << "Date | - | - | -";
    QTest::newRow("a date that stops the day before")
        << QStringList{u"day Date"_s} << QStringList{u"7/4/2003"_s, u"09:05 AM"_s, u"7/3/2003"_s, u"11:00 PM"_s}
        << "The stop date/time must be later than the start date/time." << "Date | - | - | -";
}

void tst_ScheduleDialog::refusals()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, lists);

    Shown shown(Monday, true);
    for (const QString &step : steps)
        shown.step(step);
    if (!typed.isEmpty())
        shown.typePickers(typed);
    shown.click("okButton");

    QCOMPARE(shown.prompter.messages.size(), 1);
    QCOMPARE(shown.prompter.messages[0].text, refusal);
    QCOMPARE(shown.prompter.messages[0].buttons, Prompter::Buttons::Ok);
    QCOMPARE(shown.prompter.messages[0].icon, Prompter::Icon::Exclamation);
    QCOMPARE(shown.prompter.messages[0].title, QGuiApplication::applicationDisplayName());
    QVERIFY(shown.dialog.isVisible());
    QVERIFY(!shown.dialog.choice());
    // The dialog stays as the user left it.
    QCOMPARE(shown.lists(), lists);
    if (!typed.isEmpty()) {
        QCOMPARE(shown.pickers(), typed);
    }
}

void tst_ScheduleDialog::cancelChangesNothing()
{
    Shown shown(Monday, true);
    shown.step(u"day Weekends"_s);
    shown.step(u"time 06:00 AM"_s);
    shown.click("cancelButton");
    QCOMPARE(shown.dialog.result(), int(QDialog::Rejected));
    QVERIFY(!shown.dialog.choice());
    QVERIFY(shown.prompter.messages.isEmpty());
}

QTEST_MAIN(tst_ScheduleDialog)
#include "tst_ScheduleDialog.moc"
