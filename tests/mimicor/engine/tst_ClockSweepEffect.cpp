#include "EffectRig.h"

#include "mimicor/engine/ClockSweepEffect.h"

#include <QtTest>

using namespace effecttest;

class tst_ClockSweepEffect : public QObject {
    Q_OBJECT
private slots:
    void sweepsInThirtyFiveMovesOfThreeTicks();
    void revealsClockwiseFromStraightUp();
};

void tst_ClockSweepEffect::sweepsInThirtyFiveMovesOfThreeTicks()
{
    EffectRig rig(32, 16);
    rig.showOldPage();
    ClockSweepEffect effect;
    effect.setArea(wholeDisplay(32, 16));
    effect.addLine(makeLine({{32, 16, 1}}, 32));
    effect.setHoldCount(10);
    QVERIFY(rig.step(effect).changed); // the first 10 degrees
    const TransitionRun run = runTransition(rig, effect, 1);
    QCOMPARE(run.moveTicks.size(), 35);
    for (int i = 0; i < 35; ++i)
        QCOMPARE(run.moveTicks[i], 2 + 3 * i);
    QCOMPARE(run.holdTick, run.moveTicks.last() + 1);
}

// After 90 degrees the upper right quarter shows the new page and nothing else does.
void tst_ClockSweepEffect::revealsClockwiseFromStraightUp()
{
    EffectRig rig(16, 8);
    rig.showOldPage();
    const QImage oldFrame = rig.screen.frame(0);
    ClockSweepEffect effect;
    effect.setArea(wholeDisplay(16, 8));
    effect.addLine(makeLine({{16, 8, 1}}, 16));
    const PatternElement page(16, 8, 1);
    for (int tick = 1; tick <= 1 + 3 * 8; ++tick) // 10 degrees, then 8 moves
        rig.step(effect);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool revealed = x >= 8 && y < 4;
            const quint16 old = reinterpret_cast<const quint16 *>(oldFrame.constScanLine(y))[x] & 0x7FFF;
            QCOMPARE(shownDot(rig.screen, x, y) & 0x7FFF, int(revealed ? page.dotAt(x, y) : old));
        }
}

QTEST_GUILESS_MAIN(tst_ClockSweepEffect)
#include "tst_ClockSweepEffect.moc"
