#include "EffectRig.h"

#include "mimicor/engine/TwinkleEffect.h"

#include <QtTest>

using namespace effecttest;

namespace {
// A page with every dot lit: one element as wide and high as the area.
class SolidElement : public LineElement {
public:
    int advance() const override { return 16; }
    int height() const override { return 4; }
    int contentMeasure() const override { return 1; }
    void draw(screen::FrameBuffer &buffer, int left, int baseline) override
    {
        for (int y = baseline - 3; y <= baseline; ++y)
            for (int x = left; x < left + 16; ++x)
                buffer.setDot(x, y, 0x03E0);
    }
};

// The dark columns of rows 0-3 within the first group of four, e.g. "0321".
QString darkColumns(const screen::SignScreen &screen)
{
    QString dark;
    for (int y = 0; y < 4; ++y) {
        int found = -1;
        for (int x = 0; x < 16; ++x)
            if (shownDot(screen, x, y) == OffColor) {
                if (found < 0)
                    found = x;
                if (x % 4 != found)
                    return QStringLiteral("scattered");
            }
        dark += found < 0 ? u'-' : QChar(u'0' + found);
    }
    return dark;
}
} // namespace

class tst_TwinkleEffect : public QObject {
    Q_OBJECT
private slots:
    void darkColumnsWander();
    void shortHoldTwinklesLonger_data();
    void shortHoldTwinklesLonger();
};

void tst_TwinkleEffect::darkColumnsWander()
{
    EffectRig rig(16, 4);
    TwinkleEffect effect;
    effect.setArea(wholeDisplay(16, 4));
    auto line = std::make_unique<TextLine>(16);
    line->add(std::make_unique<SolidElement>());
    effect.addLine(std::move(line));
    effect.setHoldCount(7);
    const QStringList expected = QStringLiteral("0321 0321 3210 3210 2103 2103 ----").split(u' ');
    for (int tick = 0; tick < 7; ++tick) {
        const EffectRig::Step s = rig.step(effect);
        QVERIFY(s.held);
        QCOMPARE(darkColumns(rig.screen), expected[tick]);
        QCOMPARE(s.result, 6 - tick);
    }
}

void tst_TwinkleEffect::shortHoldTwinklesLonger_data()
{
    QTest::addColumn<bool>("emptyFirstLine");
    QTest::addColumn<int>("holdCount");
    QTest::addColumn<int>("ticks");
    QTest::newRow("hold count 1") << false << 1 << 100;
    QTest::newRow("empty first line") << true << 300 << 100;
    QTest::newRow("hold count 30") << false << 30 << 30;
}

// A page whose first line is empty twinkles what is shown.
void tst_TwinkleEffect::shortHoldTwinklesLonger()
{
    QFETCH(bool, emptyFirstLine);
    QFETCH(int, holdCount);
    QFETCH(int, ticks);
    EffectRig rig(16, 4);
    rig.showOldPage();
    const QImage before = rig.screen.frame(0);
    TwinkleEffect effect;
    effect.setArea(wholeDisplay(16, 4));
    effect.addLine(emptyFirstLine ? makeLine({}, 16) : makeLine({{16, 4, 1}}, 16));
    effect.setHoldCount(holdCount);
    int made = 1;
    while (rig.step(effect).result != 0)
        ++made;
    QCOMPARE(made, ticks);
    if (emptyFirstLine)
        QCOMPARE(rig.screen.frame(0), before);
}

QTEST_GUILESS_MAIN(tst_TwinkleEffect)
#include "tst_TwinkleEffect.moc"
