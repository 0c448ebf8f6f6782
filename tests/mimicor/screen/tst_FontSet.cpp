#include "mimicor/screen/FontSet.h"

#include "mimicor/reader/Token.h"

#include "SyntheticFont.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>

using namespace mimicor;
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

// A font of 96 glyphs (space 1 dot wide, "!" 2, '"' 3, every letter 8), fixed width 5,
// spacing 1, with wide and descender tables.
CharsetTables fullTables(int, bool)
{
    CharsetTables tables;
    tables.normal = CharsetFont::parse(syntheticFont(0x60, 7));
    tables.wide = CharsetFont::parse(syntheticFont(4, 7));
    tables.descender = CharsetFont::parse(syntheticFont(6, 9));
    return tables;
}

using Bands = QList<quint16>;
constexpr quint16 Red = 0x7C00;
constexpr quint16 Green = 0x03E0;
constexpr quint16 Amber = 0x7EE0;

Bands bandsOf(const Glyph &glyph)
{
    return {glyph.bands[0], glyph.bands[1], glyph.bands[2]};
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
    void glyphColors_data();
    void glyphColors();
    void shadowColors_data();
    void shadowColors();
    void glyphWidths_data();
    void glyphWidths();
    void glyphForms_data();
    void glyphForms();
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

void tst_FontSet::glyphColors_data()
{
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<int>("colorChanges"); // SetColor calls before, the last with the word
    QTest::addColumn<quint16>("word");
    QTest::addColumn<quint16>("attributes");
    QTest::addColumn<QList<Bands>>("glyphs");
    QTest::newRow("solid") << 3 << 1 << Green << quint16(0)
                           << QList<Bands>{{Green, Green, Green}, {Green, Green, Green}};
    QTest::newRow("autocolour bit is not part of the colour")
        << 3 << 1 << quint16(0x8000 | Amber) << quint16(0) << QList<Bands>{{Amber, Amber, Amber}};
    QTest::newRow("mode 1: three bands") << 3 << 1 << quint16(1) << quint16(0)
                                         << QList<Bands>{{Red, Amber, Green}, {Red, Amber, Green}};
    QTest::newRow("mode 1 on full colour: page colours") << 9 << 1 << quint16(1) << quint16(0)
                                                         << QList<Bands>{{0x0011, 0x0022, 0x0033}};
    QTest::newRow("mode 2 rotates with each glyph")
        << 3 << 1 << quint16(2) << quint16(0)
        << QList<Bands>{{Red, Green, Amber}, {Green, Amber, Red}, {Amber, Red, Green}, {Red, Green, Amber}};
    QTest::newRow("mode 2 starts one on after a colour change")
        << 3 << 2 << quint16(2) << quint16(0) << QList<Bands>{{Green, Amber, Red}, {Amber, Red, Green}};
    QTest::newRow("mode 3: the next table colour per glyph")
        << 3 << 1 << quint16(3) << quint16(0) << QList<Bands>{{Red, Red, Red}, {Green, Green, Green},
                                                              {Amber, Amber, Amber}, {Red, Red, Red}};
    QTest::newRow("mode 3 after a colour change")
        << 3 << 3 << quint16(3) << quint16(0) << QList<Bands>{{Amber, Amber, Amber}, {Red, Red, Red}};
    QTest::newRow("mode 3 on one colour") << 1 << 1 << quint16(3) << quint16(0)
                                          << QList<Bands>{{Red, Red, Red}, {Red, Red, Red}};
    QTest::newRow("flash sets bit 15") << 3 << 1 << Red << Attribute::Flash
                                       << QList<Bands>{{0xFC00, 0xFC00, 0xFC00}};
    QTest::newRow("flash in mode 1") << 3 << 1 << quint16(1) << Attribute::Flash
                                     << QList<Bands>{{0xFC00, 0xFEE0, 0x83E0}};
}

void tst_FontSet::glyphColors()
{
    QFETCH(int, colorCount);
    QFETCH(int, colorChanges);
    QFETCH(quint16, word);
    QFETCH(quint16, attributes);
    QFETCH(QList<Bands>, glyphs);
    QRandomGenerator random(1);
    FontSet set(fullTables, 16, 0, colorCount, &random);
    set.loadCharset(2);
    set.setPageColors({0x0011, 0x0022, 0x0033});
    set.setAttributes(attributes);
    for (int i = 1; i < colorChanges; ++i)
        set.SetColor(word);
    set.SetColor(word);
    QList<Bands> made;
    for (int i = 0; i < glyphs.size(); ++i)
        made.append(bandsOf(set.MakeGlyph('A')));
    QCOMPARE(made, glyphs);
}

void tst_FontSet::shadowColors_data()
{
    QTest::addColumn<quint16>("word");
    QTest::addColumn<quint16>("shadowSet");
    QTest::addColumn<quint16>("attributes");
    QTest::addColumn<quint16>("shadow");
    QTest::newRow("the font set's own") << Red << quint16(0x001F) << quint16(0) << quint16(0x001F);
    QTest::newRow("mode 1: green") << quint16(1) << quint16(0) << quint16(0) << Green;
    QTest::newRow("mode 2: red") << quint16(2) << quint16(0) << quint16(0) << Red;
    QTest::newRow("dark green glyph") << quint16(0x02E0) << quint16(0) << quint16(0) << quint16(0x5C00);
    QTest::newRow("dark red glyph") << quint16(0x5C00) << quint16(0) << quint16(0) << quint16(0x02E0);
    QTest::newRow("red glyph") << Red << quint16(0) << quint16(0) << Green;
    QTest::newRow("any other glyph") << Amber << quint16(0) << quint16(0) << Red;
    QTest::newRow("flashing") << Red << quint16(0) << Attribute::Flash << quint16(0x83E0);
}

void tst_FontSet::shadowColors()
{
    QFETCH(quint16, word);
    QFETCH(quint16, shadowSet);
    QFETCH(quint16, attributes);
    QFETCH(quint16, shadow);
    FontSet set(fullTables, 16, 0, 3);
    set.loadCharset(2);
    set.setAttributes(attributes | Attribute::Shadow);
    set.SetColor(word);
    set.setShadowColor(shadowSet);
    QCOMPARE(set.MakeGlyph('A').shadowColor, shadow);
}

void tst_FontSet::glyphWidths_data()
{
    QTest::addColumn<quint16>("character");
    QTest::addColumn<quint16>("attributes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("centring");
    // '"' is 3 dots wide; the cell is 5 wide with one blank column after it.
    QTest::newRow("plain") << quint16('"') << quint16(0) << 3 << 4 << 0;
    QTest::newRow("fixed width centres the glyph") << quint16('"') << Attribute::FixedWidth << 3 << 6 << 1;
    QTest::newRow("double wide") << quint16('"') << Attribute::DoubleWide << 6 << 8 << 0;
    QTest::newRow("fixed and double wide")
        << quint16('"') << quint16(Attribute::FixedWidth | Attribute::DoubleWide) << 6 << 12 << 2;
    QTest::newRow("wide") << quint16('"') << Attribute::Wide << 3 << 5 << 0;
    QTest::newRow("wide and shadow") << quint16('"') << quint16(Attribute::Wide | Attribute::Shadow) << 3 << 6 << 0;
    QTest::newRow("space") << quint16(' ') << quint16(0) << 1 << 2 << 0;
    QTest::newRow("blank 0xAB") << quint16(0xAB) << quint16(0) << 1 << 2 << 0;
    QTest::newRow("blank 0xAB fixed") << quint16(0xAB) << Attribute::FixedWidth << 5 << 6 << 0;
}

void tst_FontSet::glyphWidths()
{
    QFETCH(quint16, character);
    QFETCH(quint16, attributes);
    QFETCH(int, width);
    QFETCH(int, advance);
    QFETCH(int, centring);
    FontSet set(fullTables, 16, 0, 3);
    set.loadCharset(2);
    set.setAttributes(attributes);
    const Glyph glyph = set.MakeGlyph(character);
    QCOMPARE(glyph.width, width);
    QCOMPARE(glyph.advance, advance);
    QCOMPARE(glyph.centring, centring);
}

void tst_FontSet::glyphForms_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<quint16>("character");
    QTest::addColumn<quint16>("attributes");
    QTest::addColumn<int>("tableHeight");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("wideKept");
    QTest::newRow("letter") << 2 << quint16('a') << quint16(0) << 7 << 0x41 << false;
    QTest::newRow("font 1 has capitals only") << 1 << quint16('a') << quint16(0) << 7 << 0x21 << false;
    QTest::newRow("beyond the table: question mark") << 2 << quint16(0xD0) << quint16(0) << 7 << 0x1F << false;
    QTest::newRow("wide form drops the wide attribute") << 2 << quint16('W') << Attribute::Wide << 7 << 2 << false;
    QTest::newRow("no wide form") << 2 << quint16('A') << Attribute::Wide << 7 << 0x21 << true;
    QTest::newRow("descender form") << 2 << quint16('y') << Attribute::TrueDescenders << 9 << 4 << false;
}

void tst_FontSet::glyphForms()
{
    QFETCH(int, font);
    QFETCH(quint16, character);
    QFETCH(quint16, attributes);
    QFETCH(int, tableHeight);
    QFETCH(int, index);
    QFETCH(bool, wideKept);
    FontSet set(fullTables, 16, 0, 3);
    set.loadCharset(font);
    set.setAttributes(attributes);
    const Glyph glyph = set.MakeGlyph(character);
    QVERIFY(!glyph.blank());
    QCOMPARE(glyph.table->height(), tableHeight);
    QCOMPARE(glyph.index, index);
    QCOMPARE(bool(glyph.attributes & Attribute::Wide), wideKept);
}

QTEST_GUILESS_MAIN(tst_FontSet)
#include "tst_FontSet.moc"
