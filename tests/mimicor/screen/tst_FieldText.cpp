#include "mimicor/screen/FieldText.h"

#include "tests/fixtures/ManualClock.h"

#include <QtTest>

using namespace mimicor::screen;

class tst_FieldText : public QObject {
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
};

void tst_FieldText::fields_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("font");
    QTest::addColumn<bool>("clock24");
    QTest::addColumn<QByteArray>("text");
    const QDateTime afternoon(QDate(2026, 3, 7), QTime(14, 5, 0));
    const QDateTime midnight(QDate(2009, 12, 25), QTime(0, 9, 0));
    QTest::newRow("24-hour clock") << afternoon << 0 << 80 << 2 << true << QByteArray("14:05");
    QTest::newRow("narrow display: no AM or PM") << afternoon << 0 << 32 << 2 << false << QByteArray("2:05");
    QTest::newRow("wide display: PM") << afternoon << 0 << 33 << 2 << false << QByteArray("2:05 PM");
    QTest::newRow("midnight is 12 AM") << midnight << 0 << 80 << 2 << false << QByteArray("12:09 AM");
    QTest::newRow("large font on 64 columns") << afternoon << 0 << 64 << 9 << false << QByteArray("2:05");
    QTest::newRow("large font on 65 columns") << afternoon << 0 << 65 << 12 << false << QByteArray("2:05 PM");
    QTest::newRow("month/day/YY") << afternoon << int('0') << 80 << 2 << false << QByteArray("3/7/26");
    QTest::newRow("day/month/YY") << afternoon << int('1') << 80 << 2 << false << QByteArray("7/3/26");
    QTest::newRow("month-day-YY") << afternoon << int('2') << 80 << 2 << false << QByteArray("3-7-26");
    QTest::newRow("day-month-YY") << afternoon << int('3') << 80 << 2 << false << QByteArray("7-3-26");
    QTest::newRow("month.day.YY") << afternoon << int('4') << 80 << 2 << false << QByteArray("3.7.26");
    QTest::newRow("day.month.YY") << afternoon << int('5') << 80 << 2 << false << QByteArray("7.3.26");
    QTest::newRow("month day YY") << midnight << int('6') << 80 << 2 << false << QByteArray("12 25 09");
    QTest::newRow("day month YY") << midnight << int('7') << 80 << 2 << false << QByteArray("25 12 09");
    QTest::newRow("month name") << midnight << int('8') << 80 << 2 << false << QByteArray("DEC.~25,~2009");
    QTest::newRow("day of week") << afternoon << int('9') << 80 << 2 << false << QByteArray("SAT.");
    QTest::newRow("Sunday") << QDateTime(QDate(2026, 3, 8), QTime(1, 0)) << int('9') << 80 << 2 << false
                            << QByteArray("SUN.");
    QTest::newRow("Celsius") << afternoon << 0x1C << 80 << 2 << false << QByteArray("100\xA9" "C");
    QTest::newRow("Fahrenheit") << afternoon << 0x1D << 80 << 2 << false << QByteArray("212\xA9" "F");
    QTest::newRow("other code") << afternoon << int('A') << 80 << 2 << false << QByteArray();
}

void tst_FieldText::fields()
{
    QFETCH(QDateTime, now);
    QFETCH(int, code);
    QFETCH(int, columns);
    QFETCH(int, font);
    QFETCH(bool, clock24);
    QFETCH(QByteArray, text);
    fixtures::ManualClock clock(now);
    QCOMPARE(FieldText(char(code), clock, FieldContext{columns, font, clock24}), text);
}

QTEST_GUILESS_MAIN(tst_FieldText)
#include "tst_FieldText.moc"
