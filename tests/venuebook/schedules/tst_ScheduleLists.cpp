#include "venuebook/schedules/ScheduleLists.h"

#include <QSet>
#include <QTest>

namespace Lists = venuebook::schedules::ScheduleLists;

class tst_ScheduleLists : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void sizes_data();
    void sizes();
    void clockTimesAreTheSlotsOfTheStartTimes();
};

namespace {

const QStringList &list(const QByteArray &name)
{
    if (name == "start days")
        return Lists::startDays();
    if (name == "start times")
        return Lists::startTimes();
    if (name == "stop days")
        return Lists::stopDays();
    if (name == "clock times")
        return Lists::clockTimes();
    return Lists::durations();
}

} // namespace

void tst_ScheduleLists::entries_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");

    QTest::newRow("first start day") << QByteArray("start days") << 0 << "Always";
    QTest::newRow("Sunday") << QByteArray("start days") << 1 << "Sunday";
    QTest::newRow("Saturday") << QByteArray("start days") << 7 << "Saturday";
    QTest::newRow("Weekdays") << QByteArray("start days") << 8 << "Weekdays";
    QTest::newRow("Weekends") << QByteArray("start days") << 9 << "Weekends";
    QTest::newRow("Everyday") << QByteArray("start days") << 10 << "Everyday";
    QTest::newRow("Immediate") << QByteArray("start days") << 11 << "Immediate";
    QTest::newRow("last start day") << QByteArray("start days") << 12 << "Date";

    QTest::newRow("midnight") << QByteArray("start times") << 0 << "12:00 AM";
    QTest::newRow("ten past midnight") << QByteArray("start times") << 1 << "12:10 AM";
    QTest::newRow("last slot of the first hour") << QByteArray("start times") << 5 << "12:50 AM";
    QTest::newRow("one in the morning") << QByteArray("start times") << 6 << "01:00 AM";
    QTest::newRow("eight in the morning") << QByteArray("start times") << 48 << "08:00 AM";
    QTest::newRow("last morning slot") << QByteArray("start times") << 71 << "11:50 AM";
    QTest::newRow("noon") << QByteArray("start times") << 72 << "12:00 PM";
    QTest::newRow("one in the afternoon") << QByteArray("start times") << 78 << "01:00 PM";
    QTest::newRow("five in the afternoon") << QByteArray("start times") << 102 << "05:00 PM";
    QTest::newRow("last slot") << QByteArray("start times") << 143 << "11:50 PM";
    QTest::newRow("All Day") << QByteArray("start times") << 144 << "All Day";
    QTest::newRow("Never") << QByteArray("start times") << 145 << "Never";

    QTest::newRow("first stop day") << QByteArray("stop days") << 0 << "Sunday";
    QTest::newRow("Wednesday") << QByteArray("stop days") << 3 << "Wednesday";
    QTest::newRow("last stop day") << QByteArray("stop days") << 6 << "Saturday";

    QTest::newRow("first clock time") << QByteArray("clock times") << 0 << "12:00 AM";
    QTest::newRow("last clock time") << QByteArray("clock times") << 143 << "11:50 PM";

    QTest::newRow("ten minutes") << QByteArray("durations") << 0 << "00:10";
    QTest::newRow("fifty minutes") << QByteArray("durations") << 4 << "00:50";
    QTest::newRow("an hour") << QByteArray("durations") << 5 << "01:00";
    QTest::newRow("an hour and a half") << QByteArray("durations") << 8 << "01:30";
    QTest::newRow("ten hours and ten minutes") << QByteArray("durations") << 60 << "10:10";
    QTest::newRow("a day less ten minutes") << QByteArray("durations") << 142 << "23:50";
    QTest::newRow("a day") << QByteArray("durations") << 143 << "24:00";
}

void tst_ScheduleLists::entries()
{
    QFETCH(QByteArray, list);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QCOMPARE(::list(list).value(index), entry);
}

void tst_ScheduleLists::sizes_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("size");
    QTest::newRow("start days") << QByteArray("start days") << 13;
    QTest::newRow("start times") << QByteArray("start times") << 146;
    QTest::newRow("stop days") << QByteArray("stop days") << 7;
    QTest::newRow("clock times") << QByteArray("clock times") << 144;
    QTest::newRow("durations") << QByteArray("durations") << 144;
}

void tst_ScheduleLists::sizes()
{
    QFETCH(QByteArray, list);
    QFETCH(int, size);
    QCOMPARE(::list(list).size(), size);
}

void tst_ScheduleLists::clockTimesAreTheSlotsOfTheStartTimes()
{
    QCOMPARE(Lists::clockTimes(), Lists::startTimes().first(Lists::SlotCount));
    // Every slot is ten minutes after the one before it: no hour is skipped or repeated.
    QCOMPARE(QSet<QString>(Lists::clockTimes().cbegin(), Lists::clockTimes().cend()).size(), 144);
}

QTEST_APPLESS_MAIN(tst_ScheduleLists)
#include "tst_ScheduleLists.moc"
