#include "quillpad/insert/DateText.h"

#include <QTest>

using namespace quillpad::insert;

class tst_DateText : public QObject {
    Q_OBJECT

private slots:
    void sample_data();
    void sample();
};

void tst_DateText::sample_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");

    const QDate january(2003, 1, 5); // a Sunday
    const QDate december(2026, 12, 26); // a Saturday
    QTest::newRow("MM/DD/YY") << january << 0 << QStringLiteral("1/5/03");
    QTest::newRow("DD/MM/YY") << january << 1 << QStringLiteral("5/1/03");
    QTest::newRow("MM-DD-YY") << december << 2 << QStringLiteral("12-26-26");
    QTest::newRow("DD-MM-YY") << december << 3 << QStringLiteral("26-12-26");
    QTest::newRow("MM.DD.YY") << january << 4 << QStringLiteral("1.5.03");
    QTest::newRow("DD.MM.YY") << january << 5 << QStringLiteral("5.1.03");
    QTest::newRow("MM DD YY") << january << 6 << QStringLiteral("1 5 03");
    QTest::newRow("DD MM YY") << december << 7 << QStringLiteral("26 12 26");
    QTest::newRow("year 2000") << QDate(2000, 3, 9) << 0 << QStringLiteral("3/9/00");
    QTest::newRow("MMMM DD, YYYY") << january << 8 << QStringLiteral("JAN. 5, 2003");
    QTest::newRow("MMMM DD, YYYY in May") << QDate(2026, 5, 1) << 8 << QStringLiteral("MAY. 1, 2026");
    QTest::newRow("Day of Week, Sunday") << january << 9 << QStringLiteral("SUN.");
    QTest::newRow("Day of Week, Saturday") << december << 9 << QStringLiteral("SAT.");
    QTest::newRow("no such format") << january << 10 << QString();
}

void tst_DateText::sample()
{
    QFETCH(QDate, date);
    QFETCH(int, format);
    QFETCH(QString, text);

    QCOMPARE(DateText::sample(date, format), text);
}

QTEST_APPLESS_MAIN(tst_DateText)
#include "tst_DateText.moc"
