#include "mimicor/screen/GlyphDraw.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/reader/Token.h"
#include "mimicor/screen/CharsetFont.h"
#include "mimicor/screen/FontSet.h"
#include "mimicor/screen/FrameBuffer.h"

#include "SyntheticFont.h"

#include <QtTest>

using namespace mimicor;
using namespace mimicor::screen;

namespace {
// One glyph, 3 dots wide, every dot lit.
CharsetFont fullGlyph(int height)
{
    QByteArray bytes = syntheticFont(1, height);
    bytes[5] = char(3);
    for (int row = 0; row < height; ++row)
        bytes[6 + row] = char(0xE0);
    return *CharsetFont::parse(bytes);
}
} // namespace

class tst_GlyphDraw : public QObject {
    Q_OBJECT
private slots:
    void doubleHighFillsLine_data();
    void doubleHighFillsLine();
    void doubleHighOn24RowsRepeatsMaskedRows();
    void bands_data();
    void bands();
    void doubleWideCoversTwoDots();
    void clearAndLeftmost();
    void shadowAndWide_data();
    void shadowAndWide();
};

void tst_GlyphDraw::doubleHighFillsLine_data()
{
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<bool>("doubleHigh");
    QTest::addColumn<int>("rows");
    QTest::newRow("single") << 15 << false << 15;
    QTest::newRow("24-row display") << 24 << true << 24;
    QTest::newRow("32-row display") << 32 << true << 32;
}

void tst_GlyphDraw::doubleHighFillsLine()
{
    QFETCH(int, lineHeight);
    QFETCH(bool, doubleHigh);
    QFETCH(int, rows);
    FrameBuffer buffer(16, 40);
    GlyphStyle style{{0x7C00, 0x7C00, 0x7C00}, false, doubleHigh, lineHeight};
    QCOMPARE(DrawGlyph(buffer, fullGlyph(15), 0, 0, 0, style), rows);
    for (int y = 0; y < 40; ++y)
        QCOMPARE(buffer.dot(0, y), y < rows ? quint16(0x7C00) : OffColor);
}

void tst_GlyphDraw::doubleHighOn24RowsRepeatsMaskedRows()
{
    // A glyph whose rows alternate lit and dark shows which rows were doubled.
    QByteArray bytes = syntheticFont(1, 15);
    for (int row = 0; row < 15; ++row)
        bytes[6 + row] = (row % 2 == 0) ? char(0x80) : char(0);
    FrameBuffer buffer(8, 24);
    GlyphStyle style{{0x03E0, 0x03E0, 0x03E0}, false, true, 24};
    DrawGlyph(buffer, *CharsetFont::parse(bytes), 0, 0, 0, style);
    QByteArray drawn;
    for (int y = 0; y < 24; ++y)
        drawn.append(buffer.dot(0, y) == 0x03E0 ? '#' : '.');
    // Rows 0, 1, 4, 5, 6, 8, 9, 13 and 14 twice, the others once.
    QCOMPARE(drawn, QByteArray("##..#.##..##.##..#.#..##"));
}

void tst_GlyphDraw::bands_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("bands");
    QTest::newRow("5 rows") << 5 << QList<int>{0, 0, 1, 1, 2};
    QTest::newRow("7 rows") << 7 << QList<int>{0, 0, 1, 1, 1, 2, 2};
    QTest::newRow("15 rows") << 15 << QList<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
}

void tst_GlyphDraw::bands()
{
    QFETCH(int, height);
    QFETCH(QList<int>, bands);
    QList<int> actual;
    for (int row = 0; row < height; ++row)
        actual.append(GlyphBand(height, row));
    QCOMPARE(actual, bands);
}

void tst_GlyphDraw::doubleWideCoversTwoDots()
{
    FrameBuffer buffer(8, 7);
    GlyphStyle style{{0x7C00, 0x7EE0, 0x03E0}, true, false, 7};
    DrawGlyph(buffer, fullGlyph(7), 0, 1, 0, style);
    for (int x = 1; x <= 6; ++x)
        QCOMPARE(buffer.dot(x, 0), quint16(0x7C00));
    QCOMPARE(buffer.dot(7, 0), OffColor);
    QCOMPARE(buffer.dot(1, 6), quint16(0x03E0));
    QCOMPARE(buffer.leftmostDrawn(), 1);
}

void tst_GlyphDraw::clearAndLeftmost()
{
    FrameBuffer buffer(10, 3);
    QCOMPARE(buffer.width(), 16);
    buffer.setDot(4, 1, 0x7C00);
    buffer.setDot(40, 1, 0x7C00);
    buffer.clear(5, 0, -1, -1);
    QCOMPARE(buffer.dot(4, 1), quint16(0x7C00));
    QCOMPARE(buffer.leftmostDrawn(), 4);
    buffer.clear();
    QCOMPARE(buffer.dot(4, 1), OffColor);
    QCOMPARE(buffer.leftmostDrawn(), -1);
}

void tst_GlyphDraw::shadowAndWide_data()
{
    QTest::addColumn<quint16>("attributes");
    QTest::addColumn<quint16>("bandColor");
    QTest::addColumn<QByteArray>("row"); // R glyph colour, S shadow, . unlit, from column 0
    QTest::newRow("plain") << quint16(0) << quint16(0x7C00) << QByteArray("RRR...");
    QTest::newRow("shadow one dot right, under the glyph") << Attribute::Shadow << quint16(0x7C00)
                                                           << QByteArray("RRRS..");
    QTest::newRow("wide: drawn again one dot right") << Attribute::Wide << quint16(0x7C00) << QByteArray("RRRR..");
    QTest::newRow("wide shadow two dots right") << quint16(Attribute::Wide | Attribute::Shadow) << quint16(0x7C00)
                                                << QByteArray("RRRRS.");
    QTest::newRow("flashing colours keep bit 15") << Attribute::Shadow << quint16(0xFC00) << QByteArray("RRRS..");
}

void tst_GlyphDraw::shadowAndWide()
{
    QFETCH(quint16, attributes);
    QFETCH(quint16, bandColor);
    QFETCH(QByteArray, row);
    Glyph glyph;
    glyph.table = fullGlyph(7);
    glyph.index = 0;
    glyph.width = 3;
    glyph.lineHeight = 7;
    glyph.bands = {bandColor, bandColor, bandColor};
    glyph.shadowColor = quint16(0x03E0 | (bandColor & 0x8000));
    glyph.attributes = attributes;
    FrameBuffer buffer(8, 8);
    DrawGlyph(buffer, glyph, 0, 1);
    QByteArray drawn;
    for (int x = 0; x < row.size(); ++x) {
        const quint16 dot = buffer.dot(x, 1);
        drawn.append(dot == bandColor ? 'R' : dot == glyph.shadowColor ? 'S' : dot == OffColor ? '.' : '?');
    }
    QCOMPARE(drawn, row);
    QCOMPARE(buffer.dot(0, 0), OffColor);
    QCOMPARE(buffer.dot(0, 7), bandColor);
}

QTEST_GUILESS_MAIN(tst_GlyphDraw)
#include "tst_GlyphDraw.moc"
