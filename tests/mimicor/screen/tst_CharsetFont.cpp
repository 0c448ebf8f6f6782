#include "mimicor/screen/CharsetFont.h"

#include "SyntheticFont.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace mimicor::screen;

class tst_CharsetFont : public QObject {
    Q_OBJECT
private slots:
    void readsHeaderAndGlyphs();
    void refusesShortBytes_data();
    void refusesShortBytes();
    void widthBeyondRowBytesIsCut();
    void loadsThreeTablesFromFolder();
    void narrowSpacingForFontsNineAndEleven_data();
    void narrowSpacingForFontsNineAndEleven();
};

void tst_CharsetFont::readsHeaderAndGlyphs()
{
    const auto font = CharsetFont::parse(syntheticFont(3, 7, 5, 2));
    QVERIFY(font);
    QCOMPARE(font->glyphCount(), 3);
    QCOMPARE(font->bytesPerRow(), 1);
    QCOMPARE(font->height(), 7);
    QCOMPARE(font->fixedWidth(), 5);
    QCOMPARE(font->spacing(), 2);
    QCOMPARE(font->width(2), 3);
    QVERIFY(font->dot(2, 0, 0));
    QVERIFY(font->dot(2, 2, 0));
    QVERIFY(!font->dot(2, 3, 0));
    QVERIFY(!font->dot(2, 0, 1));
    QVERIFY(!font->dot(3, 0, 0));
    QVERIFY(!font->dot(-1, 0, 0));
    QVERIFY(!font->dot(0, 0, 7));
    QCOMPARE(font->width(3), 0);
}

void tst_CharsetFont::refusesShortBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut") << QByteArray("\x03\x01\x07\x05", 4);
    QTest::newRow("last glyph cut") << syntheticFont(3, 7).chopped(1);
    QTest::newRow("glyphs missing") << syntheticFont(3, 7).left(10);
}

void tst_CharsetFont::refusesShortBytes()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!CharsetFont::parse(bytes));
}

void tst_CharsetFont::widthBeyondRowBytesIsCut()
{
    QByteArray bytes = syntheticFont(1, 2);
    bytes[5] = char(200);
    const auto font = CharsetFont::parse(bytes);
    QVERIFY(font);
    QCOMPARE(font->width(0), 8);
    QVERIFY(!font->dot(0, 8, 0));
}

void tst_CharsetFont::loadsThreeTablesFromFolder()
{
    QTemporaryDir folder;
    const auto write = [&](int id, const QByteArray &bytes) {
        QFile file(folder.filePath(CharsetFileName(id)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(0x102, syntheticFont(162, 7));
    write(0x202, syntheticFont(4, 7));
    write(0x302, syntheticFont(6, 9).chopped(3)); // cut short: refused, the rest still loads
    const CharsetTables tables = LoadCharset(folder.path(), 2, false);
    QVERIFY(tables.normal);
    QCOMPARE(tables.normal->glyphCount(), 162);
    QVERIFY(tables.wide);
    QVERIFY(!tables.descender);
    QVERIFY(!LoadCharset(folder.path(), 3, false).normal);
    QVERIFY(!LoadCharset(folder.path(), 0x202 - 0x100, false).normal);
}

void tst_CharsetFont::narrowSpacingForFontsNineAndEleven_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<int>("spacing");
    QTest::newRow("font 9 narrow") << 9 << true << 1;
    QTest::newRow("font 11 narrow") << 11 << true << 1;
    QTest::newRow("font 9 normal") << 9 << false << 2;
    QTest::newRow("font 10 narrow keeps its spacing") << 10 << true << 2;
}

void tst_CharsetFont::narrowSpacingForFontsNineAndEleven()
{
    QFETCH(int, font);
    QFETCH(bool, narrow);
    QFETCH(int, spacing);
    QTemporaryDir folder;
    QFile file(folder.filePath(CharsetFileName(font + 0x100)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(syntheticFont(10, 15, 7, 2));
    file.close();
    const CharsetTables tables = LoadCharset(folder.path(), font, narrow);
    QVERIFY(tables.normal);
    QCOMPARE(tables.normal->spacing(), spacing);
}

QTEST_GUILESS_MAIN(tst_CharsetFont)
#include "tst_CharsetFont.moc"
