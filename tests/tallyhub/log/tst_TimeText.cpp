#include "tallyhub/log/TimeText.h"

#include <QTest>

using namespace tallyhub;

class tst_TimeText : public QObject {
    Q_OBJECT
private slots:
    void stamp_data();
    void stamp();
    void noTimeGivesNoText();
    void parseStamp_data();
    void parseStamp();
};

void tst_TimeText::stamp_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("day padded with a blank") << QDateTime(QDate(2020, 3, 3), QTime(9, 5, 3))
                                             << QByteArray("Tue Mar  3 09:05:03 2020");
    QTest::newRow("two-digit day") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
                                   << QByteArray("Thu Dec 31 23:59:59 2026");
    QTest::newRow("midnight on a Sunday") << QDateTime(QDate(2021, 1, 10), QTime(0, 0, 0))
                                          << QByteArray("Sun Jan 10 00:00:00 2021");
}

void tst_TimeText::stamp()
{
    QFETCH(QDateTime, time);
    QFETCH(QByteArray, text);
    QCOMPARE(TimeText::stamp(time), text);
    QCOMPARE(TimeText::withLineFeed(time), text + '\n');
    QCOMPARE(TimeText::parseStamp(text), std::optional<QDateTime>(time));
}

void tst_TimeText::noTimeGivesNoText()
{
    QCOMPARE(TimeText::stamp(QDateTime()), QByteArray());
    QCOMPARE(TimeText::withLineFeed(QDateTime()), QByteArray("\n"));
}

void tst_TimeText::parseStamp_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDateTime>("time"); // invalid: does not parse
    const QDateTime none;
    QTest::newRow("with its line feed") << QByteArray("Tue Mar  3 09:05:03 2020\n")
                                        << QDateTime(QDate(2020, 3, 3), QTime(9, 5, 3));
    QTest::newRow("weekday not checked") << QByteArray("Xyz Mar 3 09:05:03 2020")
                                         << QDateTime(QDate(2020, 3, 3), QTime(9, 5, 3));
    QTest::newRow("longer month name: first three characters")
        << QByteArray("Tue March 3 09:05:03 2020") << none; // the day is then read from "ch"
    QTest::newRow("unknown month") << QByteArray("Tue Foo  3 09:05:03 2020") << none;
    QTest::newRow("month in lower case") << QByteArray("Tue mar  3 09:05:03 2020") << none;
    QTest::newRow("short month") << QByteArray("Tue Ma 3 09:05:03 2020") << none;
    QTest::newRow("no year") << QByteArray("Tue Mar  3 09:05:03") << none;
    QTest::newRow("cut after the hour") << QByteArray("Tue Mar  3 09:") << none;
    QTest::newRow("hour 25") << QByteArray("Tue Mar  3 25:05:03 2020") << none;
    QTest::newRow("31 February") << QByteArray("Tue Feb 31 09:05:03 2020") << none;
    QTest::newRow("number past a short") << QByteArray("Tue Mar  3 09:05:03 99999") << none;
    QTest::newRow("empty") << QByteArray() << none;
    QTest::newRow("garbage") << QByteArray("\x01\xff::") << none;
}

void tst_TimeText::parseStamp()
{
    QFETCH(QByteArray, text);
    QFETCH(QDateTime, time);
    const std::optional<QDateTime> parsed = TimeText::parseStamp(text);
    if (!time.isValid())
        QVERIFY(!parsed);
    else
        QCOMPARE(parsed, std::optional<QDateTime>(time));
}

QTEST_GUILESS_MAIN(tst_TimeText)
#include "tst_TimeText.moc"
