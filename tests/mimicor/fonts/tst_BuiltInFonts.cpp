#include "mimicor/fonts/BuiltInFonts.h"

#include <QFile>
#include <QtTest>

using namespace mimicor::fonts;
using mimicor::screen::CharsetFont;
using mimicor::screen::CharsetFileName;
using mimicor::screen::CharsetTables;

namespace {
bool anyDotLit(const CharsetFont &table, int glyph, int fromRow = 0)
{
    for (int row = fromRow; row < table.height(); ++row)
        for (int column = 0; column < table.width(glyph); ++column)
            if (table.dot(glyph, column, row))
                return true;
    return false;
}

int glyphOf(char character)
{
    return quint8(character) - CharsetFont::FirstCharacter;
}
} // namespace

class tst_BuiltInFonts : public QObject {
    Q_OBJECT
private slots:
    void tablesOfEachFont_data();
    void tablesOfEachFont();
    void narrowSpacing_data();
    void narrowSpacing();
    void degreeLitTildeAndByteABBlank_data();
    void degreeLitTildeAndByteABBlank();
    void formsDifferFromNormalGlyphs_data();
    void formsDifferFromNormalGlyphs();
    void everyGlyphFitsItsRowBytes_data();
    void everyGlyphFitsItsRowBytes();
};

void tst_BuiltInFonts::tablesOfEachFont_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("glyphs");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fixedWidth");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("wideHeight");      // 0: no wide table
    QTest::addColumn<int>("descenderHeight"); // 0: no descender table
    QTest::newRow("1") << 1 << 65 << 5 << 5 << 1 << 0 << 0;
    QTest::newRow("2") << 2 << 162 << 7 << 5 << 1 << 7 << 9;
    QTest::newRow("3") << 3 << 186 << 7 << 8 << 1 << 7 << 9;
    QTest::newRow("4") << 4 << 162 << 7 << 5 << 1 << 0 << 0;
    QTest::newRow("5") << 5 << 162 << 8 << 5 << 1 << 0 << 0;
    QTest::newRow("6") << 6 << 162 << 8 << 8 << 1 << 0 << 0;
    QTest::newRow("7") << 7 << 162 << 8 << 5 << 1 << 0 << 0;
    QTest::newRow("8") << 8 << 162 << 10 << 8 << 1 << 0 << 13;
    QTest::newRow("9") << 9 << 162 << 15 << 7 << 2 << 15 << 18;
    QTest::newRow("10") << 10 << 186 << 15 << 12 << 1 << 15 << 18;
    QTest::newRow("11") << 11 << 162 << 16 << 7 << 2 << 16 << 0;
    QTest::newRow("12") << 12 << 186 << 16 << 12 << 1 << 16 << 0;
}

void tst_BuiltInFonts::tablesOfEachFont()
{
    QFETCH(int, font);
    QFETCH(int, glyphs);
    QFETCH(int, height);
    QFETCH(int, fixedWidth);
    QFETCH(int, spacing);
    QFETCH(int, wideHeight);
    QFETCH(int, descenderHeight);
    const CharsetTables tables = LoadBuiltInCharset(font, false);
    QVERIFY(tables.normal);
    QCOMPARE(tables.normal->glyphCount(), glyphs);
    QCOMPARE(tables.normal->height(), height);
    QCOMPARE(tables.normal->fixedWidth(), fixedWidth);
    QCOMPARE(tables.normal->spacing(), spacing);
    QVERIFY(anyDotLit(*tables.normal, glyphOf('A')));
    QVERIFY(!anyDotLit(*tables.normal, glyphOf(' ')));
    QVERIFY(tables.normal->width(glyphOf(' ')) > 0);

    QCOMPARE(bool(tables.wide), wideHeight > 0);
    if (tables.wide) {
        QCOMPARE(tables.wide->glyphCount(), 4);
        QCOMPARE(tables.wide->height(), wideHeight);
        QCOMPARE(tables.wide->spacing(), spacing);
    }
    QCOMPARE(bool(tables.descender), descenderHeight > 0);
    if (tables.descender) {
        QCOMPARE(tables.descender->glyphCount(), 6);
        QCOMPARE(tables.descender->height(), descenderHeight);
        QCOMPARE(tables.descender->spacing(), spacing);
    }
}

void tst_BuiltInFonts::narrowSpacing_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("spacing");
    QTest::newRow("9 loses a column") << 9 << 1;
    QTest::newRow("11 loses a column") << 11 << 1;
    QTest::newRow("10 keeps its spacing") << 10 << 1;
    QTest::newRow("2 keeps its spacing") << 2 << 1;
}

void tst_BuiltInFonts::narrowSpacing()
{
    QFETCH(int, font);
    QFETCH(int, spacing);
    const CharsetTables tables = LoadBuiltInCharset(font, true);
    QVERIFY(tables.normal);
    QCOMPARE(tables.normal->spacing(), spacing);
    if (tables.wide)
        QCOMPARE(tables.wide->spacing(), spacing);
    if (tables.descender)
        QCOMPARE(tables.descender->spacing(), spacing);
}

void tst_BuiltInFonts::degreeLitTildeAndByteABBlank_data()
{
    QTest::addColumn<int>("font");
    // Font 1 ends at 0x60, before these bytes.
    for (int font = 2; font <= 12; ++font)
        QTest::addRow("%d", font) << font;
}

void tst_BuiltInFonts::degreeLitTildeAndByteABBlank()
{
    QFETCH(int, font);
    const CharsetTables tables = LoadBuiltInCharset(font, false);
    QVERIFY(tables.normal);
    QVERIFY(anyDotLit(*tables.normal, 0xA9 - CharsetFont::FirstCharacter));
    QVERIFY(!anyDotLit(*tables.normal, 0xAB - CharsetFont::FirstCharacter));
    QVERIFY(!anyDotLit(*tables.normal, glyphOf('~')));
}

void tst_BuiltInFonts::formsDifferFromNormalGlyphs_data()
{
    QTest::addColumn<int>("font");
    for (int font : {2, 3, 8, 9, 10, 11, 12})
        QTest::addRow("%d", font) << font;
}

// The wide table holds wider "M", "m", "W", "w" and the descender table "g", "j", "p", "q",
// "y", "," reaching below the normal glyphs' bottom row, in this order.
void tst_BuiltInFonts::formsDifferFromNormalGlyphs()
{
    QFETCH(int, font);
    const CharsetTables tables = LoadBuiltInCharset(font, false);
    QVERIFY(tables.normal);
    const CharsetFont &normal = *tables.normal;
    if (tables.wide) {
        const QByteArray wideForms("MmWw");
        for (int i = 0; i < wideForms.size(); ++i)
            QVERIFY2(tables.wide->width(i) > normal.width(glyphOf(wideForms[i])), wideForms.mid(i, 1).constData());
    }
    if (tables.descender) {
        const QByteArray descenderForms("gjpqy,");
        for (int i = 0; i < descenderForms.size(); ++i)
            QVERIFY2(anyDotLit(*tables.descender, i, normal.height()), descenderForms.mid(i, 1).constData());
    }
}

void tst_BuiltInFonts::everyGlyphFitsItsRowBytes_data()
{
    QTest::addColumn<int>("resourceId");
    for (int font = 1; font <= 12; ++font)
        for (int table : {0x100, 0x200, 0x300})
            if (QFile::exists(BuiltInCharsetFolder() + u'/' + CharsetFileName(font + table)))
                QTest::addRow("%x", font + table) << font + table;
}

// Read from the raw bytes: the loader would cut an overlong width and hide the fault.
void tst_BuiltInFonts::everyGlyphFitsItsRowBytes()
{
    QFETCH(int, resourceId);
    QFile file(BuiltInCharsetFolder() + u'/' + CharsetFileName(resourceId));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() >= CharsetFont::HeaderSize);
    const int glyphs = quint8(bytes[0]);
    const int bytesPerRow = quint8(bytes[1]);
    const int height = quint8(bytes[2]);
    const int glyphSize = 1 + bytesPerRow * height;
    QCOMPARE(bytes.size(), CharsetFont::HeaderSize + glyphs * glyphSize);
    for (int glyph = 0; glyph < glyphs; ++glyph) {
        const int at = CharsetFont::HeaderSize + glyph * glyphSize;
        const int width = quint8(bytes[at]);
        QVERIFY2(width >= 1 && width <= bytesPerRow * 8, qPrintable(QString::number(glyph)));
        for (int row = 0; row < height; ++row)
            for (int column = width; column < bytesPerRow * 8; ++column)
                QVERIFY2(!(quint8(bytes[at + 1 + row * bytesPerRow + column / 8]) & (0x80 >> (column % 8))),
                         qPrintable(QStringLiteral("glyph %1 lit beyond its width").arg(glyph)));
    }
}

QTEST_GUILESS_MAIN(tst_BuiltInFonts)
#include "tst_BuiltInFonts.moc"
