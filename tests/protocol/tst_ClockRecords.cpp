#include "protocol/ClockRecords.h"

#include <QTest>

using namespace protocol;

class tst_ClockRecords : public QObject {
    Q_OBJECT
private slots:
    void timeFormat();
    void clock_data();
    void clock();
};

void tst_ClockRecords::timeFormat()
{
    QCOMPARE(TimeFormatRecord(TimeFormat::Standard), QByteArray("'S"));
    QCOMPARE(TimeFormatRecord(TimeFormat::TwentyFourHour), QByteArray("'M"));
}

void tst_ClockRecords::clock_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QByteArray>("timeOfDay");
    QTest::addColumn<QByteArray>("dayOfWeek");
    QTest::addColumn<QByteArray>("date");

    QTest::newRow("leap day, Saturday evening")
        << QDateTime(QDate(2020, 2, 29), QTime(23, 30)) << QByteArray(" 2330") << QByteArray("&7")
        << QByteArray(";022920");
    QTest::newRow("Sunday just after midnight, year 2000")
        << QDateTime(QDate(2000, 1, 2), QTime(0, 5)) << QByteArray(" 0005") << QByteArray("&1")
        << QByteArray(";010200");
    QTest::newRow("Monday noon, two-digit month and day")
        << QDateTime(QDate(2024, 12, 30), QTime(12, 0)) << QByteArray(" 1200") << QByteArray("&2")
        << QByteArray(";123024");
    QTest::newRow("seconds are not sent")
        << QDateTime(QDate(1999, 7, 9), QTime(9, 59, 59)) << QByteArray(" 0959") << QByteArray("&6")
        << QByteArray(";070999");
}

void tst_ClockRecords::clock()
{
    QFETCH(QDateTime, moment);
    QFETCH(QByteArray, timeOfDay);
    QFETCH(QByteArray, dayOfWeek);
    QFETCH(QByteArray, date);
    QCOMPARE(TimeOfDayRecord(moment.time()), timeOfDay);
    QCOMPARE(DayOfWeekRecord(moment.date()), dayOfWeek);
    QCOMPARE(DateRecord(moment.date()), date);
}

QTEST_GUILESS_MAIN(tst_ClockRecords)
#include "tst_ClockRecords.moc"
