#include "EffectRig.h"

#include "mimicor/engine/StarPictures.h"
#include "mimicor/engine/StarburstEffect.h"

#include <QtTest>

#include <algorithm>

using namespace effecttest;

class tst_StarburstEffect : public QObject {
    Q_OBJECT
private slots:
    void cellOrder_data();
    void cellOrder();
    void everyCellOnce();
    void narrowAreaUsesOneCell();
    void starPictures_data();
    void starPictures();
};

void tst_StarburstEffect::cellOrder_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("1") << 1 << QList<int>{0};
    QTest::newRow("2: half odd") << 2 << QList<int>{1, 0};
    QTest::newRow("5: half even, the last cell last") << 5 << QList<int>{2, 1, 0, 3, 4};
    QTest::newRow("6: half odd") << 6 << QList<int>{3, 1, 5, 0, 4, 2};
    QTest::newRow("8: half even") << 8 << QList<int>{4, 1, 6, 3, 0, 5, 2, 7};
}

void tst_StarburstEffect::cellOrder()
{
    QFETCH(int, cells);
    QFETCH(QList<int>, order);
    QList<int> made;
    for (int step = 0; step < cells; ++step)
        made << StarburstEffect::CellOrder(step, cells);
    QCOMPARE(made, order);
}

void tst_StarburstEffect::everyCellOnce()
{
    for (int cells = 1; cells <= 40; ++cells) {
        QList<int> made;
        for (int step = 0; step < cells; ++step)
            made << StarburstEffect::CellOrder(step, cells);
        std::sort(made.begin(), made.end());
        for (int i = 0; i < cells; ++i)
            QCOMPARE(made[i], i);
    }
}

// An area narrower than a star is one cell: the small star's 7 frames and the page, then the hold.
void tst_StarburstEffect::narrowAreaUsesOneCell()
{
    EffectRig rig(8, 7);
    rig.showOldPage();
    StarburstEffect effect;
    effect.setArea(wholeDisplay(8, 7));
    effect.addLine(makeLine({{8, 7, 1}}, 8));
    effect.setHoldCount(10);
    rig.step(effect);
    rig.step(effect);
    // The small star's middle row, cut to the cell: its columns 1-8.
    const StarPicture star = SmallStar(0, 3);
    for (int x = 0; x < 8; ++x)
        QCOMPARE(shownDot(rig.screen, x, 3), star.dot(x + 1, 3));
    const TransitionRun run = runTransition(rig, effect, 2);
    QCOMPARE(run.moveTicks.size(), 6 + 1); // six more star frames, the page
    QCOMPARE(run.moveTicks.last(), 2 + 7);
    QCOMPARE(run.holdTick, 2 + 7 + 1);
}

void tst_StarburstEffect::starPictures_data()
{
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<quint16>("heart");
    QTest::newRow("one colour: red") << 1 << quint16(0x7C00);
    QTest::newRow("three colours: green") << 3 << quint16(0x03E0);
}

void tst_StarburstEffect::starPictures()
{
    QFETCH(int, colorCount);
    QFETCH(quint16, heart);
    const StarPicture large = LargeStar(colorCount);
    QCOMPARE(QSize(large.width, large.height), QSize(16, 15));
    QCOMPARE(large.dots.size(), 16 * 15);
    if (colorCount > 1)
        QCOMPARE(large.dots.count(heart), 16);
    QCOMPARE(large.dot(7, 7), heart);
    for (int frame = 0; frame < 2; ++frame) {
        const StarPicture small = SmallStar(frame, colorCount);
        QCOMPARE(QSize(small.width, small.height), QSize(10, 7));
        QCOMPARE(small.dots.size(), 10 * 7);
    }
    QVERIFY(SmallStar(0, colorCount).dots != SmallStar(1, colorCount).dots);
}

QTEST_GUILESS_MAIN(tst_StarburstEffect)
#include "tst_StarburstEffect.moc"
