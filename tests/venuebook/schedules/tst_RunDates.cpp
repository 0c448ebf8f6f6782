#include "venuebook/schedules/RunDates.h"

#include <QTest>

namespace RunDates = venuebook::schedules::RunDates;

class tst_RunDates : public QObject {
    Q_OBJECT
private slots:
    void format();
    void parse_data();
    void parse();
    void dayText_data();
    void dayText();
    void timeText_data();
    void timeText();
};

void tst_RunDates::format()
{
    const QByteArray text = RunDates::format(QDateTime(QDate(2003, 7, 4), QTime(9, 5)),
                                             QDateTime(QDate(2003, 7, 5), QTime(17, 30)));
    QCOMPARE(text, QByteArray("040720030905050720031730"));
}

void tst_RunDates::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDateTime>("start"); // invalid: left out
    QTest::addColumn<QDateTime>("stop");

    const QDateTime none;
    const QDateTime july4(QDate(2003, 7, 4), QTime(9, 5));
    const QDateTime july5(QDate(2003, 7, 5), QTime(17, 30));
    QTest::newRow("both") << QByteArray("040720030905050720031730") << july4 << july5;
    QTest::newRow("midnight and the last minute")
        << QByteArray("010120260000311220262359") << QDateTime(QDate(2026, 1, 1), QTime(0, 0))
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59));
    QTest::newRow("empty") << QByteArray() << none << none;
    QTest::newRow("the start only") << QByteArray("040720030905") << july4 << none;
    QTest::newRow("a stop cut short") << QByteArray("04072003090505072003173") << july4 << none;
    QTest::newRow("longer than two moments") << QByteArray("040720030905050720031730xyz") << july4 << july5;
    QTest::newRow("a letter in the start") << QByteArray("04x720030905050720031730") << none << july5;
    QTest::newRow("a sign in the stop") << QByteArray("0407200309050507-0031730") << july4 << none;
    QTest::newRow("blanks") << QByteArray(" 4 72003 905050720031730") << none << july5;
    QTest::newRow("the 31st of June") << QByteArray("310620030905050720031730") << none << july5;
    QTest::newRow("the 29th of February of a leap year")
        << QByteArray("290220240905050720031730") << QDateTime(QDate(2024, 2, 29), QTime(9, 5)) << july5;
    QTest::newRow("the 29th of February of another year") << QByteArray("290220230905050720031730") << none << july5;
    QTest::newRow("month 13") << QByteArray("041320030905050720031730") << none << july5;
    QTest::newRow("day 0") << QByteArray("000720030905050720031730") << none << july5;
    QTest::newRow("year 0") << QByteArray("040700000905050720031730") << none << july5;
    QTest::newRow("hour 24") << QByteArray("040720032400050720031730") << none << july5;
    QTest::newRow("minute 60") << QByteArray("040720030960050720031730") << none << july5;
}

void tst_RunDates::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, stop);

    const RunDates::Moments moments = RunDates::parse(text);
    QCOMPARE(moments.start.has_value(), start.isValid());
    QCOMPARE(moments.stop.has_value(), stop.isValid());
    if (start.isValid())
        QCOMPARE(*moments.start, start);
    if (stop.isValid())
        QCOMPARE(*moments.stop, stop);
}

void tst_RunDates::dayText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("4 July 2003") << QDate(2003, 7, 4) << QByteArray("7/4/2003");
    QTest::newRow("31 December 2026") << QDate(2026, 12, 31) << QByteArray("12/31/2026");
    QTest::newRow("1 January 2000") << QDate(2000, 1, 1) << QByteArray("1/1/2000");
}

void tst_RunDates::dayText()
{
    QFETCH(QDate, date);
    QFETCH(QByteArray, text);
    QCOMPARE(RunDates::dayText(date), text);
}

void tst_RunDates::timeText_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("midnight") << QTime(0, 0) << QByteArray("12:00 AM");
    QTest::newRow("five past nine") << QTime(9, 5) << QByteArray("09:05 AM");
    QTest::newRow("a minute before noon") << QTime(11, 59) << QByteArray("11:59 AM");
    QTest::newRow("noon") << QTime(12, 0) << QByteArray("12:00 PM");
    QTest::newRow("half past five") << QTime(17, 30) << QByteArray("05:30 PM");
    QTest::newRow("a minute before midnight") << QTime(23, 59) << QByteArray("11:59 PM");
}

void tst_RunDates::timeText()
{
    QFETCH(QTime, time);
    QFETCH(QByteArray, text);
    QCOMPARE(RunDates::timeText(time), text);
}

QTEST_APPLESS_MAIN(tst_RunDates)
#include "tst_RunDates.moc"
