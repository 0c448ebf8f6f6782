#include "EffectRig.h"

#include "mimicor/engine/FlashEffect.h"
#include "mimicor/engine/HoldEffect.h"

#include <QtTest>

using namespace effecttest;

class tst_HoldEffect : public QObject {
    Q_OBJECT
private slots:
    void showsAtOnceThenHolds();
    void emptyFirstLine_data();
    void emptyFirstLine();
};

void tst_HoldEffect::showsAtOnceThenHolds()
{
    EffectRig rig(16, 7);
    rig.showOldPage();
    HoldEffect effect;
    effect.setArea(wholeDisplay(16, 7));
    effect.addLine(makeLine({{5, 7, 1}}, 16));
    effect.setHoldCount(4);
    const EffectRig::Step first = rig.step(effect);
    QVERIFY(first.changed);
    QVERIFY(!first.held);
    QCOMPARE(shownDot(rig.screen, 15, 3), OffColor);
    for (int left = 3; left >= 0; --left) {
        const EffectRig::Step s = rig.step(effect);
        QVERIFY(s.held);
        QVERIFY(!s.changed);
        QCOMPARE(s.result, left);
    }
}

void tst_HoldEffect::emptyFirstLine_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("ticks");
    QTest::newRow("hold: the display stays as it is") << false << 25;
    QTest::newRow("flash: what is shown flashes") << true << 150;
}

// Two mode codes in a row: whatever the hold count, the page keeps what is shown (a flash
// page makes all of it flash) for a fixed number of ticks.
void tst_HoldEffect::emptyFirstLine()
{
    QFETCH(bool, flash);
    QFETCH(int, ticks);
    EffectRig rig(16, 7, 3);
    rig.showOldPage();
    const QImage before = rig.screen.frame(0);
    const QImage beforeFlashed = rig.screen.frame(1);
    std::unique_ptr<HoldEffect> effect(flash ? new FlashEffect : new HoldEffect);
    effect->setArea(wholeDisplay(16, 7));
    effect->addLine(makeLine({}, 16));
    effect->setHoldCount(400);
    int made = 0;
    for (EffectRig::Step s; made == 0 || s.result != 0; ++made) {
        s = rig.step(*effect);
        QVERIFY(s.held);
        QCOMPARE(s.changed, flash && made == 0);
    }
    QCOMPARE(made, ticks);
    QCOMPARE(rig.screen.frame(0), before);
    if (!flash) {
        QCOMPARE(rig.screen.frame(1), beforeFlashed);
        return;
    }
    // The old page's blue dots all flash now; its unlit ones stay unlit.
    for (int x = 0; x < 16; ++x)
        QCOMPARE(shownDot(rig.screen, x, 2), (x + 2) % 4 == 0 ? OffColor : quint16(0x001F | 0x8000));
}

QTEST_GUILESS_MAIN(tst_HoldEffect)
#include "tst_HoldEffect.moc"
