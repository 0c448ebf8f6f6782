#include "EffectRig.h"

#include "mimicor/engine/StripEffect.h"

#include <QtTest>

using namespace effecttest;

class tst_StripEffect : public QObject {
    Q_OBJECT
private slots:
    void movesBeforeTheHold_data();
    void movesBeforeTheHold();
    void rollLeftFeedsThePageFromItsLeftEdge();
    void bandsAndBlocks_data();
    void bandsAndBlocks();
};

void tst_StripEffect::movesBeforeTheHold_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("moves");
    QTest::newRow("roll left over 80 columns") << 6 << 80 << 7 << 20;
    QTest::newRow("roll up over 7 rows") << 4 << 80 << 7 << 7;
    QTest::newRow("roll in: both halves at once") << 8 << 80 << 7 << 10;
    QTest::newRow("wipe out: both halves at once") << 15 << 80 << 7 << 10;
    QTest::newRow("switch: one row a move") << 21 << 40 << 7 << 7;
}

void tst_StripEffect::movesBeforeTheHold()
{
    QFETCH(int, mode);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, moves);
    EffectRig rig(columns, rows);
    const std::unique_ptr<PageEffect> effect = MakeModeEffect(mode);
    effect->setArea(wholeDisplay(columns, rows));
    effect->addLine(makeLine({{10, rows, 1}}, columns));
    effect->setHoldCount(10);
    const TransitionRun run = runTransition(rig, *effect);
    QCOMPARE(run.moveTicks.size(), moves);
    for (int i = 0; i < moves; ++i)
        QCOMPARE(run.moveTicks[i], 2 + 2 * i);
    QCOMPARE(run.holdTick, 2 * moves + 1);
}

// Part way through, the old page has moved left by as much as the new one has come in.
void tst_StripEffect::rollLeftFeedsThePageFromItsLeftEdge()
{
    EffectRig rig(32, 4);
    rig.showOldPage();
    QImage oldFrame = rig.screen.frame(0);
    StripEffect effect(*StripEffect::PlanOfMode(6));
    effect.setArea(wholeDisplay(32, 4));
    effect.addLine(makeLine({{32, 4, 2}}, 32));
    PatternElement page(32, 4, 2);
    for (int tick = 1; tick <= 6; ++tick) // three moves
        rig.step(effect);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 32; ++x) {
            quint16 old = 0;
            if (x < 20)
                old = reinterpret_cast<const quint16 *>(oldFrame.constScanLine(y))[x + 12] & 0x7FFF;
            const quint16 expected = x < 20 ? old : page.dotAt(x - 20, y);
            QCOMPARE(shownDot(rig.screen, x, y) & 0x7FFF, int(expected));
        }
}

void tst_StripEffect::bandsAndBlocks_data()
{
    QTest::addColumn<bool>("interlock");
    QTest::addColumn<bool>("characterSign");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("parts"); // per part: x,y,w,h and < (roll left/up) or > (right/down)
    QTest::newRow("interlock: bands of 3 and 5 rows")
        << true << false << 16 << 16 << "0,0,16,3< 0,3,16,5> 0,8,16,3< 0,11,16,5>";
    QTest::newRow("interlock: last band cut") << true << false << 16 << 7 << "0,0,16,3< 0,3,16,4>";
    QTest::newRow("interlock on a character sign: one row each")
        << true << true << 8 << 3 << "0,0,8,1< 0,1,8,1> 0,2,8,1<";
    QTest::newRow("interlock on a tall character sign") << true << true << 8 << 9 << "0,0,8,3< 0,3,8,5> 0,8,8,1<";
    QTest::newRow("switch: blocks of 16, a last 8") << false << false << 40 << 7
                                                    << "0,0,16,7> 16,0,16,7< 32,0,8,7>";
}

void tst_StripEffect::bandsAndBlocks()
{
    QFETCH(bool, interlock);
    QFETCH(bool, characterSign);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, parts);
    const PageArea area = wholeDisplay(columns, rows);
    const auto made = interlock ? StripEffect::Interlock(area, characterSign) : StripEffect::Switch(area, characterSign);
    QStringList shown;
    for (const StripEffect::Part &part : made) {
        QCOMPARE(part.motion, StripEffect::Motion::Roll);
        QCOMPARE(part.strips, interlock ? Qt::Vertical : Qt::Horizontal);
        const QRect &r = part.region;
        shown << QStringLiteral("%1,%2,%3,%4%5")
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(QChar(part.order == StripEffect::Order::Forward ? u'<' : u'>'));
    }
    QCOMPARE(shown.join(u' '), parts);
}

QTEST_GUILESS_MAIN(tst_StripEffect)
#include "tst_StripEffect.moc"
