#include "venuebook/schedules/ScheduleState.h"

#include "tests/venuebook/schedules/ScheduleSteps.h"

#include <QTest>

using namespace venuebook::schedules;
using schedule_steps::after;
using schedule_steps::item;
using schedule_steps::Now;
using schedule_steps::shown;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(suite::sitestore::MsgListItem)
Q_DECLARE_METATYPE(venuebook::schedules::StopTimeForm)


class tst_ScheduleState : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void startDayEntries();
    void pickersStart_data();
    void pickersStart();
    void choosing_data();
    void choosing();
};

void tst_ScheduleState::opening_data()
{
    QTest::addColumn<suite::sitestore::MsgListItem>("message");
    QTest::addColumn<bool>("datesAllowed");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<StopTimeForm>("form");
    QTest::addColumn<bool>("pickers");

    const auto clock = StopTimeForm::Clock;
    QTest::newRow("Monday 08:00 AM to Monday 05:00 PM")
        << item(2, 48, 1, 102) << true << "Monday | 08:00 AM | Monday | 05:00 PM" << clock << false;
    QTest::newRow("Saturday night to Sunday") << item(7, 143, 0, 0) << false
                                              << "Saturday | 11:50 PM | Sunday | 12:00 AM" << clock << false;
    QTest::newRow("a new message") << item(0, 0, 0, 0) << true << "Always | - | - | -" << clock << false;
    QTest::newRow("Weekdays from 08:00 AM to 05:00 PM")
        << item(8, 48, 0, 102) << true << "Weekdays | 08:00 AM | - | 05:00 PM" << clock << false;
    QTest::newRow("Weekends all day") << item(9, 144, 0, 0) << true << "Weekends | All Day | - | -" << clock << false;
    QTest::newRow("Sunday never") << item(1, 145, 0, 0) << true << "Sunday | Never | - | -" << clock << false;
    QTest::newRow("Immediate for an hour and a half")
        << item(11, 0, 0, 8) << true << "Immediate | - | - | 01:30" << StopTimeForm::Duration << false;
    QTest::newRow("Immediate where dates are not allowed")
        << item(11, 0, 0, 143) << false << "Immediate | - | - | 24:00" << StopTimeForm::Duration << false;
    QTest::newRow("dated") << item(12, 0, 0, 0, "040720030905050720031730") << true << "Date | - | - | -" << clock
                           << true;
    QTest::newRow("dated, where dates are not allowed")
        << item(12, 0, 0, 0, "040720030905050720031730") << false << "Always | - | - | -" << clock << false;
    QTest::newRow("a start day no list has") << item(13, 48, 1, 102) << true << "Always | - | - | -" << clock
                                             << false;
    QTest::newRow("a negative start day") << item(-1, 48, 1, 102) << true << "Always | - | - | -" << clock << false;
    QTest::newRow("a remembered schedule without its numbers")
        << item(2, -1, -1, -1) << true << "Monday | ? | - | -" << clock << false;
    QTest::newRow("a start time no list has") << item(2, 146, 1, 102) << true << "Monday | ? | - | -" << clock
                                              << false;
    QTest::newRow("a stop day and time no list has")
        << item(2, 48, 7, 144) << true << "Monday | 08:00 AM | Monday | 08:00 AM" << clock << false;
}

void tst_ScheduleState::opening()
{
    QFETCH(suite::sitestore::MsgListItem, message);
    QFETCH(bool, datesAllowed);
    QFETCH(QString, lists);
    QFETCH(StopTimeForm, form);
    QFETCH(bool, pickers);

    const ScheduleState state = openSchedule(message, datesAllowed, Now);
    QCOMPARE(shown(state), lists);
    QCOMPARE(state.stopForm, form);
    QCOMPARE(state.pickersEnabled, pickers);
    QVERIFY(state.startDay.enabled);
}

void tst_ScheduleState::startDayEntries()
{
    const ScheduleState withDates = openSchedule(item(0, 0, 0, 0), true, Now);
    QCOMPARE(withDates.startDayEntries(), ScheduleLists::startDays());
    const ScheduleState withoutDates = openSchedule(item(0, 0, 0, 0), false, Now);
    QCOMPARE(withoutDates.startDayEntries().size(), 12);
    QCOMPARE(withoutDates.startDayEntries().last(), u"Immediate");
}

void tst_ScheduleState::pickersStart_data()
{
    QTest::addColumn<suite::sitestore::MsgListItem>("message");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("stop");

    const QDateTime july4(QDate(2003, 7, 4), QTime(9, 5));
    const QDateTime july5(QDate(2003, 7, 5), QTime(17, 30));
    QTest::newRow("undated") << item(2, 48, 1, 102) << Now << Now;
    QTest::newRow("dated") << item(12, 0, 0, 0, "040720030905050720031730") << july4 << july5;
    QTest::newRow("dates kept by a message that no longer starts on a date")
        << item(2, 48, 1, 102, "040720030905050720031730") << Now << Now;
    QTest::newRow("dated without dates") << item(12, 0, 0, 0) << Now << Now;
    QTest::newRow("dated with a broken stop") << item(12, 0, 0, 0, "04072003090505072003x730") << july4 << Now;
    QTest::newRow("dated with a broken start") << item(12, 0, 0, 0, "320720030905050720031730") << Now << july5;
}

void tst_ScheduleState::pickersStart()
{
    QFETCH(suite::sitestore::MsgListItem, message);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, stop);

    const ScheduleState state = openSchedule(message, true, Now);
    QCOMPARE(state.start, start);
    QCOMPARE(state.stop, stop);
}

void tst_ScheduleState::choosing_data()
{
    QTest::addColumn<suite::sitestore::MsgListItem>("message");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<StopTimeForm>("form");
    QTest::addColumn<bool>("pickers");

    const auto clock = StopTimeForm::Clock;
    const auto durations = StopTimeForm::Duration;
    const auto monday = item(2, 48, 1, 102);
    QTest::newRow("Immediate") << monday << QStringList{u"day Immediate"_s} << "Immediate | - | - | ?" << durations
                               << false;
    QTest::newRow("Immediate, then a weekday again")
        << monday << QStringList{u"day Immediate"_s, u"day Monday"_s} << "Monday | ? | - | -" << clock << false;
    QTest::newRow("Immediate, a weekday and a start time")
        << monday << QStringList{u"day Immediate"_s, u"day Thursday"_s, u"time 09:00 AM"_s}
        << "Thursday | 09:00 AM | Thursday | 09:00 AM" << clock << false;
    QTest::newRow("another start time keeps the stop")
        << item(2, 48, 2, 102) << QStringList{u"time 09:00 AM"_s} << "Monday | 09:00 AM | Tuesday | 05:00 PM" << clock
        << false;
    QTest::newRow("another weekday keeps the stop")
        << monday << QStringList{u"day Friday"_s} << "Friday | 08:00 AM | Monday | 05:00 PM" << clock << false;
    QTest::newRow("Weekdays") << monday << QStringList{u"day Weekdays"_s} << "Weekdays | 08:00 AM | - | 05:00 PM"
                              << clock << false;
    QTest::newRow("Weekdays all day") << monday << QStringList{u"day Weekdays"_s, u"time All Day"_s}
                                      << "Weekdays | All Day | - | -" << clock << false;
    QTest::newRow("Weekdays all day, then a time again")
        << monday << QStringList{u"day Weekdays"_s, u"time All Day"_s, u"time 10:30 PM"_s}
        << "Weekdays | 10:30 PM | - | 10:30 PM" << clock << false;
    QTest::newRow("a weekday never") << monday << QStringList{u"time Never"_s} << "Monday | Never | - | -" << clock
                                     << false;
    QTest::newRow("Always") << monday << QStringList{u"day Always"_s} << "Always | - | - | -" << clock << false;
    QTest::newRow("from Always to Weekends")
        << item(0, 0, 0, 0) << QStringList{u"day Weekends"_s} << "Weekends | ? | - | -" << clock << false;
    QTest::newRow("from Always to Saturday")
        << item(0, 0, 0, 0) << QStringList{u"day Saturday"_s} << "Saturday | ? | - | -" << clock << false;
    QTest::newRow("from Always to Immediate")
        << item(0, 0, 0, 0) << QStringList{u"day Immediate"_s} << "Immediate | - | - | ?" << durations << false;
    QTest::newRow("Date") << monday << QStringList{u"day Date"_s} << "Date | - | - | -" << clock << true;
    QTest::newRow("Date, then Always") << monday << QStringList{u"day Date"_s, u"day Always"_s}
                                       << "Always | - | - | -" << clock << false;
    QTest::newRow("from Immediate to Date")
        << item(11, 0, 0, 8) << QStringList{u"day Date"_s} << "Date | - | - | -" << durations << true;
    QTest::newRow("from Immediate to Everyday")
        << item(11, 0, 0, 8) << QStringList{u"day Everyday"_s} << "Everyday | ? | - | -" << clock << false;
    QTest::newRow("Immediate chosen again keeps the duration")
        << item(11, 0, 0, 8) << QStringList{u"day Immediate"_s} << "Immediate | - | - | 01:30" << durations << false;
}

void tst_ScheduleState::choosing()
{
    QFETCH(suite::sitestore::MsgListItem, message);
    QFETCH(QStringList, steps);
    QFETCH(QString, lists);
    QFETCH(StopTimeForm, form);
    QFETCH(bool, pickers);

    const ScheduleState state = after(message, steps);
    QCOMPARE(shown(state), lists);
    QCOMPARE(state.stopForm, form);
    QCOMPARE(state.pickersEnabled, pickers);
}

QTEST_APPLESS_MAIN(tst_ScheduleState)
#include "tst_ScheduleState.moc"
