#include "mimicor/engine/SplitLayout.h"

#include <QtTest>

using namespace mimicor::engine;

namespace {
// Positions of the mode word.
constexpr int Fill = 0;
constexpr int Top = 2;
constexpr int Bottom = 3;
constexpr int Left = 4;
constexpr int Right = 5;
} // namespace

class tst_SplitLayout : public QObject {
    Q_OBJECT
private slots:
    void areas_data();
    void areas();
};

void tst_SplitLayout::areas_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("usedWidth"); // of each page built
    QTest::addColumn<int>("usedHeight");
    QTest::addColumn<QRect>("lastArea");
    QTest::addColumn<bool>("lastClears");
    QTest::newRow("fill") << 90 << 32 << QList<int>{Fill} << 40 << 7 << QRect(0, 0, 96, 32) << false;
    QTest::newRow("top first") << 80 << 32 << QList<int>{Top} << 40 << 7 << QRect(0, 0, 80, 24) << true;
    QTest::newRow("bottom after a top of 7 rows") << 80 << 32 << QList<int>{Top, Bottom} << 40 << 7
                                                  << QRect(0, 8, 80, 24) << false;
    QTest::newRow("top after a top of 14 rows") << 80 << 32 << QList<int>{Top, Top} << 40 << 14
                                                << QRect(0, 0, 80, 14) << false;
    QTest::newRow("bottom first") << 80 << 32 << QList<int>{Bottom} << 40 << 7 << QRect(0, 8, 80, 24) << true;
    QTest::newRow("top on a small display fills it") << 80 << 15 << QList<int>{Top} << 40 << 7
                                                     << QRect(0, 0, 80, 15) << false;
    QTest::newRow("left first: whole eights") << 90 << 16 << QList<int>{Left} << 30 << 7 << QRect(0, 0, 80, 16)
                                              << true;
    QTest::newRow("right after a left of 30 columns") << 90 << 16 << QList<int>{Left, Right} << 30 << 7
                                                      << QRect(30, 0, 64, 16) << false;
    QTest::newRow("fill after a split is whole again") << 80 << 32 << QList<int>{Top, Bottom, Fill} << 40 << 7
                                                       << QRect(0, 0, 80, 32) << false;
}

void tst_SplitLayout::areas()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, positions);
    QFETCH(int, usedWidth);
    QFETCH(int, usedHeight);
    QFETCH(QRect, lastArea);
    QFETCH(bool, lastClears);
    SplitLayout split(columns, rows);
    SplitLayout::Placement placement;
    for (const int position : positions) {
        placement = split.place(position);
        split.pageBuilt(placement, usedWidth, usedHeight);
    }
    QCOMPARE(placement.area.rect(), lastArea);
    QCOMPARE(placement.clearDisplay, lastClears);
    QCOMPARE(split.coversWholeDisplay(placement.area), positions.last() == Fill || rows < 16);
}

QTEST_GUILESS_MAIN(tst_SplitLayout)
#include "tst_SplitLayout.moc"
