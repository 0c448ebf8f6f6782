#include "mimicor/screen/FontSet.h"

#include "SyntheticFont.h"

#include <QtTest>

#include <map>

using namespace mimicor::screen;

namespace {
// Heights of the normal and descender tables of the fonts, as the font files hold them.
CharsetTables tablesOf(int font, bool)
{
    static const std::map<int, std::pair<int, int>> heights{
        {1, {5, 0}},   {2, {7, 9}},   {3, {7, 9}},   {4, {7, 0}},  {5, {8, 0}},   {6, {8, 0}},
        {7, {8, 0}},   {8, {10, 13}}, {9, {15, 18}}, {10, {15, 18}}, {11, {16, 0}}, {12, {16, 0}}};
    CharsetTables tables;
    const auto found = heights.find(font);
    if (found == heights.end())
        return tables;
    tables.normal = CharsetFont::parse(syntheticFont(4, found->second.first));
    if (found->second.second)
        tables.descender = CharsetFont::parse(syntheticFont(6, found->second.second));
    return tables;
}
} // namespace

class tst_FontSet : public QObject {
    Q_OBJECT
private slots:
    void lineHeight_data();
    void lineHeight();
    void fitFontToHeight_data();
    void fitFontToHeight();
    void doubleHighRows_data();
    void doubleHighRows();
};

void tst_FontSet::lineHeight_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("rows");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<bool>("descenders");
    QTest::addColumn<bool>("doubleHigh");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("doubleHighAfter");
    QTest::newRow("normal") << 2 << 16 << 0u << false << false << 7 << false;
    QTest::newRow("true descenders") << 2 << 16 << 0u << true << false << 9 << false;
    QTest::newRow("descenders without a table") << 4 << 16 << 0u << true << false << 7 << false;
    QTest::newRow("double high") << 2 << 16 << 0u << false << true << 14 << true;
    QTest::newRow("double high too tall is undone") << 5 << 15 << 0u << false << true << 8 << false;
    QTest::newRow("15 rows doubled fill 24 rows") << 9 << 24 << 0x200u << false << true << 24 << true;
    QTest::newRow("15 rows doubled without the option") << 9 << 24 << 0u << false << true << 15 << false;
    QTest::newRow("no rows counts as one") << 1 << 0 << 0u << false << true << 5 << false;
}

void tst_FontSet::lineHeight()
{
    QFETCH(int, font);
    QFETCH(int, rows);
    QFETCH(quint32, options);
    QFETCH(bool, descenders);
    QFETCH(bool, doubleHigh);
    QFETCH(int, height);
    QFETCH(bool, doubleHighAfter);
    FontSet set(tablesOf, rows, options);
    set.loadCharset(font);
    set.setTrueDescenders(descenders);
    set.setDoubleHigh(doubleHigh);
    QCOMPARE(set.lineHeight(), height);
    QCOMPARE(set.doubleHigh(), doubleHighAfter);
}

void tst_FontSet::fitFontToHeight_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<bool>("descenders");
    QTest::addColumn<bool>("doubleHigh");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("fontAfter");
    QTest::addColumn<int>("heightAfter");
    QTest::newRow("fits already") << 9 << false << false << 16 << 9 << 15;
    QTest::newRow("double high dropped first") << 2 << false << true << 10 << 2 << 7;
    QTest::newRow("font 2 drops its descenders") << 2 << true << false << 8 << 2 << 7;
    QTest::newRow("font 1 cannot go lower") << 1 << false << false << 4 << 1 << 5;
    QTest::newRow("font 4 becomes 1") << 4 << false << false << 6 << 1 << 5;
    QTest::newRow("font 12 becomes 3") << 12 << false << false << 8 << 3 << 7;
    QTest::newRow("font 11 becomes 2") << 11 << false << false << 7 << 2 << 7;
    QTest::newRow("font 10 becomes 8, then 3") << 10 << false << false << 7 << 3 << 7;
    QTest::newRow("font 9 becomes 2 and stops") << 9 << false << false << 6 << 2 << 7;
    QTest::newRow("font 5 stops") << 5 << false << false << 7 << 5 << 8;
}

void tst_FontSet::fitFontToHeight()
{
    QFETCH(int, font);
    QFETCH(bool, descenders);
    QFETCH(bool, doubleHigh);
    QFETCH(int, area);
    QFETCH(int, fontAfter);
    QFETCH(int, heightAfter);
    FontSet set(tablesOf, 32, 0);
    set.loadCharset(font);
    set.setTrueDescenders(descenders);
    set.setDoubleHigh(doubleHigh);
    set.FitFontToHeight(area);
    QCOMPARE(set.font(), fontAfter);
    QCOMPARE(set.lineHeight(), heightAfter);
}

void tst_FontSet::doubleHighRows_data()
{
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("glyphRows");
    QTest::addColumn<int>("filled");
    QTest::newRow("15 rows in a 24-row line") << 24 << 15 << 24;
    QTest::newRow("15 rows in a 32-row line") << 32 << 15 << 32;
    QTest::newRow("7 rows plainly doubled") << 14 << 7 << 14;
}

void tst_FontSet::doubleHighRows()
{
    QFETCH(int, lineHeight);
    QFETCH(int, glyphRows);
    QFETCH(int, filled);
    int rows = 0;
    for (int row = 0; row < glyphRows; ++row)
        rows += DoubleHighRowCopies(lineHeight, row);
    QCOMPARE(rows, filled);
    if (lineHeight == 24) {
        for (int row : {0, 1, 4, 5, 6, 8, 9, 13, 14})
            QCOMPARE(DoubleHighRowCopies(24, row), 2);
        for (int row : {2, 3, 7, 10, 11, 12})
            QCOMPARE(DoubleHighRowCopies(24, row), 1);
    }
}

QTEST_GUILESS_MAIN(tst_FontSet)
#include "tst_FontSet.moc"
