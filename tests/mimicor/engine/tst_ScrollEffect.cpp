#include "EffectRig.h"

#include "mimicor/engine/ScrollEffect.h"

#include <QtTest>

using namespace effecttest;

class tst_ScrollEffect : public QObject {
    Q_OBJECT
private slots:
    void pacedByTheLongestLine();
    void linesRiseThenBlankRowsFollow();
};

void tst_ScrollEffect::pacedByTheLongestLine()
{
    ScrollEffect effect;
    effect.setArea(wholeDisplay(80, 8));
    effect.addLine(makeLine({{5, 7, 0}, {5, 7, 0}}, 80));
    effect.addLine(makeLine({{5, 7, 0}, {5, 7, 0}, {5, 7, 0}}, 80));
    QCOMPARE(effect.contentMeasure(), 3 + 80 / 8 + 3);
    QCOMPARE(effect.roomLeft(), 8);
}

// Each line's rows come in at the bottom one per move (a one-row line after a line is left
// out), then a blank area's worth; the moves are the hold count / area height + 10 ticks apart.
void tst_ScrollEffect::linesRiseThenBlankRowsFollow()
{
    EffectRig rig(16, 8);
    rig.showOldPage();
    ScrollEffect effect;
    effect.setArea(wholeDisplay(16, 8));
    effect.addLine(makeLine({{6, 5, 1}}, 16));
    effect.addLine(makeLine({{16, 1, 2}}, 16));
    effect.addLine(makeLine({{6, 4, 2}}, 16));
    effect.setHoldCount(41);
    const TransitionRun run = runTransition(rig, effect);
    QCOMPARE(run.holdTick, 0);
    QCOMPARE(run.moveTicks.size(), 5 + 4 + 8);
    for (int i = 0; i < run.moveTicks.size(); ++i)
        QCOMPARE(run.moveTicks[i], 2 + (41 / 8 + 10) * i);
    QCOMPARE(run.doneTick, run.moveTicks.last() + 15);
}

QTEST_GUILESS_MAIN(tst_ScrollEffect)
#include "tst_ScrollEffect.moc"
