#include "venuebook/schedules/ScheduleChoice.h"
#include "venuebook/schedules/ScheduleState.h"

#include "tests/venuebook/schedules/ScheduleSteps.h"

#include <QTest>

using namespace venuebook::schedules;
using namespace Qt::StringLiterals;
using schedule_steps::after;
using schedule_steps::item;
using schedule_steps::Now;
using schedule_steps::rescheduled;
using schedule_steps::scheduled;
using suite::sitestore::MsgListItem;

Q_DECLARE_METATYPE(suite::sitestore::MsgListItem)


class tst_ScheduleChoice : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void choices_data();
    void choices();
    void dated_data();
    void dated();
    void refusals_data();
    void refusals();
};

void tst_ScheduleChoice::roundTrip_data()
{
    QTest::addColumn<MsgListItem>("message");

    QTest::newRow("Always") << scheduled("Always", "", "", "", {0, 0, 0, 0});
    QTest::newRow("Monday to Monday") << scheduled("Monday", "08:00 AM", "Monday", "05:00 PM", {2, 48, 1, 102});
    QTest::newRow("Saturday to Sunday") << scheduled("Saturday", "11:50 PM", "Sunday", "12:00 AM", {7, 143, 0, 0});
    QTest::newRow("Sunday all day") << scheduled("Sunday", "All Day", "", "", {1, 144, 0, 0});
    QTest::newRow("Wednesday never") << scheduled("Wednesday", "Never", "", "", {4, 145, 0, 0});
    QTest::newRow("Weekdays") << scheduled("Weekdays", "08:00 AM", "Weekdays", "05:00 PM", {8, 48, 0, 102});
    QTest::newRow("Weekends all day") << scheduled("Weekends", "All Day", "Weekends", "", {9, 144, 0, 0});
    QTest::newRow("Everyday at noon") << scheduled("Everyday", "12:00 PM", "Everyday", "01:00 PM", {10, 72, 0, 78});
    QTest::newRow("Immediate for ten minutes") << scheduled("Immediate", "", "", "00:10", {11, 0, 0, 0});
    QTest::newRow("Immediate for a day") << scheduled("Immediate", "", "", "24:00", {11, 0, 0, 143});
    QTest::newRow("dated") << scheduled("7/4/2003", "09:05 AM", "7/5/2003", "05:30 PM", {12, 0, 0, 0},
                                        "040720030905050720031730");
    QTest::newRow("dated over a new year") << scheduled("12/31/2026", "11:50 PM", "1/1/2027", "12:10 AM",
                                                        {12, 0, 0, 0}, "311220262350010120270010");
}

void tst_ScheduleChoice::roundTrip()
{
    QFETCH(MsgListItem, message);

    const ScheduleOutcome outcome = finishSchedule(after(message, {}));
    QVERIFY2(outcome.choice, qPrintable(outcome.refusal));
    QCOMPARE(rescheduled(message, *outcome.choice), message);
}

void tst_ScheduleChoice::choices_data()
{
    QTest::addColumn<MsgListItem>("message");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<MsgListItem>("result");

    const MsgListItem fresh = scheduled("Always", "", "", "", {0, 0, 0, 0});
    QTest::newRow("a weekday and a time")
        << fresh << QStringList{u"day Tuesday"_s, u"time 08:00 AM"_s}
        << scheduled("Tuesday", "08:00 AM", "Tuesday", "08:00 AM", {3, 48, 2, 48});
    QTest::newRow("Weekdays all day: the stop numbers are 0")
        << scheduled("Monday", "08:00 AM", "Monday", "05:00 PM", {2, 48, 1, 102})
        << QStringList{u"day Weekdays"_s, u"time All Day"_s}
        << scheduled("Weekdays", "All Day", "Weekdays", "", {8, 144, 0, 0});
    QTest::newRow("Always drops the times")
        << scheduled("Monday", "08:00 AM", "Monday", "05:00 PM", {2, 48, 1, 102}) << QStringList{u"day Always"_s}
        << scheduled("Always", "", "", "", {0, 0, 0, 0});
    QTest::newRow("no longer dated")
        << scheduled("7/4/2003", "09:05 AM", "7/5/2003", "05:30 PM", {12, 0, 0, 0}, "040720030905050720031730")
        << QStringList{u"day Everyday"_s, u"time 06:00 AM"_s}
        << scheduled("Everyday", "06:00 AM", "Everyday", "06:00 AM", {10, 36, 0, 36});
}

void tst_ScheduleChoice::choices()
{
    QFETCH(MsgListItem, message);
    QFETCH(QStringList, steps);
    QFETCH(MsgListItem, result);

    const ScheduleOutcome outcome = finishSchedule(after(message, steps));
    QVERIFY2(outcome.choice, qPrintable(outcome.refusal));
    QCOMPARE(rescheduled(message, *outcome.choice), result);
}

void tst_ScheduleChoice::dated_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("stop");
    QTest::addColumn<ScheduleChoice>("choice");

    QTest::newRow("4 to 5 July 2003")
        << QDateTime(QDate(2003, 7, 4), QTime(9, 5)) << QDateTime(QDate(2003, 7, 5), QTime(17, 30))
        << ScheduleChoice{"7/4/2003", "09:05 AM", "7/5/2003", "05:30 PM", 12, 0, 0, 0, "040720030905050720031730"};
    QTest::newRow("seconds on the clock are dropped")
        << QDateTime(QDate(2026, 11, 30), QTime(0, 0, 59)) << QDateTime(QDate(2026, 11, 30), QTime(12, 1, 1))
        << ScheduleChoice{"11/30/2026", "12:00 AM", "11/30/2026", "12:01 PM", 12, 0, 0, 0, "301120260000301120261201"};
}

void tst_ScheduleChoice::dated()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, stop);
    QFETCH(ScheduleChoice, choice);

    ScheduleState state = after(item(2, 48, 1, 102), {u"day Date"_s});
    state.start = start;
    state.stop = stop;
    const ScheduleOutcome outcome = finishSchedule(state);
    QVERIFY2(outcome.choice, qPrintable(outcome.refusal));
    QCOMPARE(*outcome.choice, choice);
}

void tst_ScheduleChoice::refusals_data()
{
    QTest::addColumn<MsgListItem>("message");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QDateTime>("start"); // the pickers, for a dated schedule
    QTest::addColumn<QDateTime>("stop");
    QTest::addColumn<QString>("refusal");

    const QString incomplete = u"All non-grayed items must be completed."_s;
    const QString notLater = u"The stop date/time must be later than the start date/time."_s;
    const MsgListItem monday = item(2, 48, 1, 102);
    const QDateTime noon(QDate(2026, 5, 1), QTime(12, 0));
    QTest::newRow("Immediate without a duration")
        << monday << QStringList{u"day Immediate"_s} << Now << Now << incomplete;
    QTest::newRow("a weekday without a start time")
        << monday << QStringList{u"day Immediate"_s, u"day Monday"_s} << Now << Now << incomplete;
    QTest::newRow("Weekends without a start time")
        << item(0, 0, 0, 0) << QStringList{u"day Weekends"_s} << Now << Now << incomplete;
    QTest::newRow("a remembered schedule without its numbers") << item(2, -1, -1, -1) << QStringList{} << Now << Now
                                                                << incomplete;
    QTest::newRow("a date that stops as it starts")
        << monday << QStringList{u"day Date"_s} << noon << noon << notLater;
    QTest::newRow("a date that stops in the same minute")
        << monday << QStringList{u"day Date"_s} << noon.addSecs(10) << noon.addSecs(50) << notLater;
    QTest::newRow("a date that stops before it starts")
        << monday << QStringList{u"day Date"_s} << noon << noon.addSecs(-60) << notLater;
    QTest::newRow("a date that stops a day early")
        << monday << QStringList{u"day Date"_s} << noon.addDays(1) << noon.addSecs(3600) << notLater;
    QTest::newRow("a date that stops a minute later") << monday << QStringList{u"day Date"_s} << noon
                                                      << noon.addSecs(60) << QString();
}

void tst_ScheduleChoice::refusals()
{
    QFETCH(MsgListItem, message);
    QFETCH(QStringList, steps);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, stop);
    QFETCH(QString, refusal);

    ScheduleState state = after(message, steps);
    state.start = start;
    state.stop = stop;
    const ScheduleOutcome outcome = finishSchedule(state);
    QCOMPARE(outcome.refusal, refusal);
    QCOMPARE(outcome.choice.has_value(), refusal.isEmpty());
}

QTEST_APPLESS_MAIN(tst_ScheduleChoice)
#include "tst_ScheduleChoice.moc"
