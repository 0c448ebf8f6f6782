#include "suite/picture/ColorCode.h"

#include <QTest>

using suite::picture::ColorCodeOf;

class tst_ColorCode : public QObject {
    Q_OBJECT

private slots:
    void classifies_data();
    void classifies();
};

void tst_ColorCode::classifies_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<char>("code");

    // Off: black and everything from near-white up; blue counts only here.
    QTest::newRow("white") << 255 << 255 << 255 << '0';
    QTest::newRow("near white") << 250 << 250 << 250 << '0';
    QTest::newRow("white threshold") << 246 << 246 << 246 << '0';
    QTest::newRow("black") << 0 << 0 << 0 << '0';
    QTest::newRow("white less blue") << 255 << 255 << 245 << '8';
    QTest::newRow("white less red") << 245 << 255 << 255 << '8';
    QTest::newRow("near black") << 0 << 0 << 1 << '3';

    // Red: green under a third of red; light below 181.
    QTest::newRow("light red") << 180 << 10 << 10 << '4';
    QTest::newRow("red") << 181 << 10 << 10 << '1';
    QTest::newRow("red, green a third") << 255 << 85 << 0 << '7';
    QTest::newRow("red, green under a third") << 255 << 84 << 0 << '1';
    QTest::newRow("dim red") << 1 << 0 << 0 << '4';

    // Green: red under a third of green; light below 161.
    QTest::newRow("light green") << 10 << 160 << 10 << '5';
    QTest::newRow("green") << 10 << 161 << 10 << '2';
    QTest::newRow("green, red a third") << 60 << 180 << 0 << '3';
    QTest::newRow("green, red under a third") << 59 << 180 << 0 << '2';
    QTest::newRow("blue alone") << 0 << 0 << 255 << '3';

    // Orange, brown and amber while red or green is below 200.
    QTest::newRow("brown") << 199 << 120 << 0 << '6';
    QTest::newRow("amber, 3g/2 = r") << 150 << 100 << 0 << '3';
    QTest::newRow("orange") << 199 << 99 << 0 << '7';
    QTest::newRow("orange edge") << 200 << 100 << 0 << '6';
    QTest::newRow("brown edge, 3g/2 < r") << 151 << 100 << 0 << '6';
    QTest::newRow("brown, odd green rounds down") << 150 << 99 << 0 << '6';
    QTest::newRow("amber, only green below 200") << 255 << 199 << 0 << '3';

    // Yellow: both 200 or more.
    QTest::newRow("yellow") << 200 << 200 << 0 << '8';
    QTest::newRow("bright yellow") << 255 << 255 << 0 << '8';
}

void tst_ColorCode::classifies()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(char, code);
    QCOMPARE(ColorCodeOf(red, green, blue), code);
}

QTEST_APPLESS_MAIN(tst_ColorCode)
#include "tst_ColorCode.moc"
