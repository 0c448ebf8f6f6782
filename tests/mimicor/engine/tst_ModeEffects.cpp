#include "EffectRig.h"

#include "mimicor/engine/HoldEffect.h"

#include <QtTest>

using namespace effecttest;

namespace {
constexpr int Rotate = 2;
constexpr int Scroll = 16;
constexpr int Twinkle = 17;

// A page of the tests for a display of 48 x 16 (two lines) or 40 x 7 (one line).
void fillPage(PageEffect &effect, int columns, int rows, bool rotating)
{
    const int limit = rotating ? 0 : columns;
    if (rows >= 16) {
        effect.addLine(makeLine({{9, 7, 1}, {7, 5, 2}}, limit, true));
        effect.addLine(makeLine({{20, 6, 3}}, limit));
    } else {
        effect.addLine(makeLine({{11, 6, 1}, {5, 4, 2}, {13, 6, 0}}, limit, true));
    }
}
} // namespace

class tst_ModeEffects : public QObject {
    Q_OBJECT
private slots:
    void screenShowsThePageAfterTheTransition_data();
    void screenShowsThePageAfterTheTransition();
    void unknownModesHold_data();
    void unknownModesHold();
};

void tst_ModeEffects::screenShowsThePageAfterTheTransition_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    for (const QSize display : {QSize(48, 16), QSize(40, 7)})
        for (int mode = 1; mode <= 27; ++mode)
            QTest::addRow("mode %d on %d x %d", mode, display.width(), display.height())
                << mode << display.width() << display.height();
}

// Once the old page has given way, the screen shows exactly the new page (rotating and
// scrolling pages: a blank area, the text having passed through).
void tst_ModeEffects::screenShowsThePageAfterTheTransition()
{
    QFETCH(int, mode);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const bool passesThrough = mode == Rotate || mode == Scroll;

    EffectRig reference(columns, rows, 2);
    if (passesThrough) {
        reference.screen.draw(0, 0, columns, rows, reference.buffer);
    } else {
        HoldEffect hold;
        hold.setArea(wholeDisplay(columns, rows));
        fillPage(hold, columns, rows, false);
        hold.step(reference.context);
    }

    EffectRig rig(columns, rows, 2);
    rig.showOldPage();
    const std::unique_ptr<PageEffect> effect = MakeModeEffect(mode);
    effect->setArea(wholeDisplay(columns, rows));
    fillPage(*effect, columns, rows, mode == Rotate);
    effect->setHoldCount(5);

    bool held = false;
    bool comparedInHold = false;
    int tick = 0;
    for (; tick < 20000; ++tick) {
        const EffectRig::Step s = rig.step(*effect);
        // A twinkle holds from its first tick with dark dots; only its last tick shows them all.
        if (s.held && !held && mode != Twinkle) {
            QCOMPARE(rig.screen.frame(0), reference.screen.frame(0));
            comparedInHold = true;
        }
        held = held || s.held;
        if (s.result == 0)
            break;
    }
    QVERIFY2(tick < 20000, "the effect never ends");
    QCOMPARE(held, !passesThrough);
    QCOMPARE(comparedInHold, !passesThrough && mode != Twinkle);
    QCOMPARE(rig.screen.frame(0), reference.screen.frame(0));
}

void tst_ModeEffects::unknownModesHold_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0") << 0;
    QTest::newRow("28") << 28;
    QTest::newRow("127") << 127;
}

void tst_ModeEffects::unknownModesHold()
{
    QFETCH(int, mode);
    EffectRig rig(16, 7);
    const std::unique_ptr<PageEffect> effect = MakeModeEffect(mode);
    effect->setArea(wholeDisplay(16, 7));
    effect->addLine(makeLine({{5, 7, 1}}, 16));
    effect->setHoldCount(3);
    QVERIFY(rig.step(*effect).changed);
    for (int i = 2; i >= 0; --i) {
        const EffectRig::Step s = rig.step(*effect);
        QVERIFY(s.held);
        QCOMPARE(s.result, i);
    }
}

QTEST_GUILESS_MAIN(tst_ModeEffects)
#include "tst_ModeEffects.moc"
