#include "EffectRig.h"

#include <QtTest>

using namespace effecttest;

namespace {
// Draws its page on every step and holds.
class DrawingPage : public PageEffect {
public:
    int step(EffectContext &context) override
    {
        clearArea(context.buffer);
        drawPage(context.buffer);
        return holdStep(context);
    }
};
} // namespace

class tst_PageEffect : public QObject {
    Q_OBJECT
private slots:
    void measures();
    void contentMeasure_data();
    void contentMeasure();
    void drawsLinesBelowEachOther_data();
    void drawsLinesBelowEachOther();
    void holdWithoutHoldCountEnds();
};

void tst_PageEffect::measures()
{
    DrawingPage page;
    page.setArea(wholeDisplay(40, 16));
    QVERIFY(page.isEmpty());
    QCOMPARE(page.width(), 8);
    page.addLine(makeLine({{3, 5, 0}}, 40));
    page.addLine(makeLine({{20, 7, 0}, {5, 6, 0}}, 40));
    QVERIFY(!page.isEmpty());
    QCOMPARE(page.width(), 25);
    QCOMPARE(page.usedHeight(), 12);
    QCOMPARE(page.roomLeft(), 4);
}

void tst_PageEffect::contentMeasure_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("measure");
    QTest::newRow("no content") << 0 << 0;
    // Five characters, 80 / 7 and 3.
    QTest::newRow("five characters") << 5 << 5 + 11 + 3;
}

void tst_PageEffect::contentMeasure()
{
    QFETCH(int, elements);
    QFETCH(int, measure);
    DrawingPage page;
    page.setArea(wholeDisplay(80, 7));
    auto line = std::make_unique<TextLine>(80);
    for (int i = 0; i < elements; ++i)
        line->add(std::make_unique<PatternElement>(5, 7, i));
    page.addLine(std::move(line));
    QCOMPARE(page.contentMeasure(), measure);
}

void tst_PageEffect::drawsLinesBelowEachOther_data()
{
    QTest::addColumn<bool>("centreVertically");
    QTest::addColumn<int>("firstTop");
    QTest::newRow("centred: (16 - 9 + 1) / 2 rows lower") << true << 4;
    QTest::newRow("from the area's top") << false << 0;
}

// A 20-column display (24 in the buffer) centres its lines on its 20 columns.
void tst_PageEffect::drawsLinesBelowEachOther()
{
    QFETCH(bool, centreVertically);
    QFETCH(int, firstTop);
    EffectRig rig(20, 16);
    DrawingPage page;
    page.setArea(wholeDisplay(20, 16));
    page.setCentreVertically(centreVertically);
    page.addLine(makeLine({{6, 5, 1}}, 20, true));
    page.addLine(makeLine({{4, 4, 2}}, 20));
    rig.step(page);
    const PatternElement first(6, 5, 1);
    const PatternElement second(4, 4, 2);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            quint16 expected = OffColor;
            if (x >= 7 && x < 13 && y >= firstTop && y < firstTop + 5)
                expected = first.dotAt(x - 7, y - firstTop);
            else if (x < 4 && y >= firstTop + 5 && y < firstTop + 9)
                expected = second.dotAt(x, y - firstTop - 5);
            QCOMPARE(rig.buffer.dot(x, y), expected);
        }
}

void tst_PageEffect::holdWithoutHoldCountEnds()
{
    EffectRig rig(8, 7);
    DrawingPage page;
    page.setArea(wholeDisplay(8, 7));
    QCOMPARE(rig.step(page).result, 0);
}

QTEST_GUILESS_MAIN(tst_PageEffect)
#include "tst_PageEffect.moc"
