#include "mimicor/engine/HoldCount.h"

#include <QtTest>

using namespace mimicor::engine;

class tst_HoldCount : public QObject {
    Q_OBJECT
private slots:
    void holdCount_data();
    void holdCount();
};

void tst_HoldCount::holdCount_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("ticks");
    QTest::newRow("speed 1") << 1 << 19 << 761;
    QTest::newRow("speed 2") << 2 << 19 << 381;
    QTest::newRow("speed 3") << 3 << 19 << 191;
    QTest::newRow("speed 4 halves first") << 4 << 19 << 91;
    QTest::newRow("speed 5 quarters first") << 5 << 19 << 41;
    QTest::newRow("speed 6 does not hold") << 6 << 19 << 1;
    QTest::newRow("an empty page") << 1 << 0 << 1;
    QTest::newRow("a hold time in ticks") << 300 << 19 << 300;
    QTest::newRow("a hold time of 0 still ends") << 0 << 19 << 1;
}

void tst_HoldCount::holdCount()
{
    QFETCH(int, speed);
    QFETCH(int, measure);
    QFETCH(int, ticks);
    QCOMPARE(HoldCount(speed, measure), ticks);
}

QTEST_GUILESS_MAIN(tst_HoldCount)
#include "tst_HoldCount.moc"
