#include "diagnostics/read/CelsiusToFahrenheit.h"

#include "platform/RunTimeError.h"

#include <QTest>

using diagnostics::CelsiusToFahrenheit;

class tst_CelsiusToFahrenheit : public QObject {
    Q_OBJECT
private slots:
    void converts_data();
    void converts();
    void overflowRaisesSix_data();
    void overflowRaisesSix();
};

void tst_CelsiusToFahrenheit::converts_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("fahrenheit");
    QTest::newRow("25") << 25.0 << 77;
    QTest::newRow("37: 98.6 up") << 37.0 << 99;
    QTest::newRow("38: 100.4 down") << 38.0 << 100;
    QTest::newRow("0") << 0.0 << 32;
    QTest::newRow("-13: 8.6 up") << -13.0 << 9;
    QTest::newRow("-18: -0.4 to 0") << -18.0 << 0;
    QTest::newRow("-20") << -20.0 << -4;
    QTest::newRow("-40") << -40.0 << -40;
    QTest::newRow("-127") << -127.0 << -197;
    QTest::newRow("36.5 to even, down") << 2.5 << 36;
    QTest::newRow("45.5 to even, up") << 7.5 << 46;
    QTest::newRow("the last that fits") << 18186.0 << 32767;
}

void tst_CelsiusToFahrenheit::converts()
{
    QFETCH(double, celsius);
    QFETCH(int, fahrenheit);
    QCOMPARE(int(CelsiusToFahrenheit(celsius)), fahrenheit);
}

void tst_CelsiusToFahrenheit::overflowRaisesSix_data()
{
    QTest::addColumn<double>("celsius");
    QTest::newRow("too warm") << 18187.0;
    QTest::newRow("too cold") << -18223.0;
}

void tst_CelsiusToFahrenheit::overflowRaisesSix()
{
    QFETCH(double, celsius);
    try {
        CelsiusToFahrenheit(celsius);
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), int(platform::RunTimeError::Overflow));
    }
}

QTEST_GUILESS_MAIN(tst_CelsiusToFahrenheit)
#include "tst_CelsiusToFahrenheit.moc"
