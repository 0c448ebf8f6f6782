#include "EffectRig.h"

#include "mimicor/engine/RotateEffect.h"

#include <QtTest>

using namespace effecttest;

class tst_RotateEffect : public QObject {
    Q_OBJECT
private slots:
    void feedsEachElementThenABlankAndEnds();
    void textEntersAtTheRightEdge();
    void keepsTheWholeAreaAsRoom();
};

// "AB" on a 16-column display: both glyphs come in at the right edge, then 16 blank columns
// push them out at the left, one column every second tick, and the page ends without holding.
void tst_RotateEffect::feedsEachElementThenABlankAndEnds()
{
    EffectRig rig(16, 7);
    rig.showOldPage();
    RotateEffect effect;
    effect.setArea(wholeDisplay(16, 7));
    effect.addLine(makeLine({{6, 7, 1}, {5, 7, 2}}));
    effect.setHoldCount(50);

    const TransitionRun run = runTransition(rig, effect);
    QCOMPARE(run.holdTick, 0);
    QCOMPARE(run.moveTicks.size(), 6 + 5 + 16);
    for (int i = 0; i < run.moveTicks.size(); ++i)
        QCOMPARE(run.moveTicks[i], 2 + 2 * i);
    QCOMPARE(run.doneTick, run.moveTicks.last() + 2);
}

void tst_RotateEffect::textEntersAtTheRightEdge()
{
    EffectRig rig(16, 9);
    rig.showOldPage();
    RotateEffect effect;
    effect.setArea(wholeDisplay(16, 9));
    effect.addLine(makeLine({{6, 7, 1}, {5, 7, 2}}));
    for (int tick = 1; tick <= 12; ++tick) // the first element, 6 columns
        rig.step(effect);
    const PatternElement first(6, 7, 1);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x) {
            // Centred vertically: one free row above the line.
            const bool inText = x >= 10 && y >= 1 && y < 8;
            const quint16 expected = inText ? first.dotAt(x - 10, y - 1) : OffColor;
            QCOMPARE(shownDot(rig.screen, x, y), expected);
        }
}

void tst_RotateEffect::keepsTheWholeAreaAsRoom()
{
    RotateEffect effect;
    effect.setArea(wholeDisplay(16, 7));
    effect.addLine(makeLine({{6, 7, 1}}));
    QCOMPARE(effect.roomLeft(), 7);
}

QTEST_GUILESS_MAIN(tst_RotateEffect)
#include "tst_RotateEffect.moc"
