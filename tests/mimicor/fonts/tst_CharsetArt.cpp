#include "mimicor/fonts/compiler/CharsetArt.h"

#include <QtTest>

using mimicor::fonts::CharsetArt;

namespace {
// Two glyphs of two rows in one byte per row.
const QByteArray ValidArt = "; drawn for the test\n"
                            "glyphs 2\n"
                            "bytes-per-row 1\n"
                            "height 2\n"
                            "fixed-width 5 ; cell\n"
                            "spacing 1\n"
                            "\n"
                            "glyph 0x20 width 2 ; space\n"
                            "..\n"
                            "..\n"
                            "glyph 0x21 width 8\n"
                            "#......#\n"
                            ".######.\n";
} // namespace

class tst_CharsetArt : public QObject {
    Q_OBJECT
private slots:
    void compilesToTableBytes();
    void rowsSpanSeveralBytes();
    void rejectsMalformedArt_data();
    void rejectsMalformedArt();
};

void tst_CharsetArt::compilesToTableBytes()
{
    const CharsetArt art = CharsetArt::compile(ValidArt);
    QVERIFY2(art.isValid(), qPrintable(art.errorMessage()));
    QCOMPARE(art.charset(), QByteArray::fromHex("0201020501" "020000" "0881" "7e"));
}

void tst_CharsetArt::rowsSpanSeveralBytes()
{
    const CharsetArt art = CharsetArt::compile("glyphs 1\nbytes-per-row 2\nheight 1\nfixed-width 9\nspacing 0\n"
                                               "glyph 0x20 width 10\n#.......##\n");
    QVERIFY2(art.isValid(), qPrintable(art.errorMessage()));
    QCOMPARE(art.charset(), QByteArray::fromHex("0102010900" "0a" "80c0"));
}

void tst_CharsetArt::rejectsMalformedArt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    auto replaced = [](const char *from, const char *to) { return QByteArray(ValidArt).replace(from, to); };
    QTest::newRow("empty") << QByteArray() << 1 << QStringLiteral("ends");
    QTest::newRow("header out of order") << replaced("height 2\nfixed-width 5", "fixed-width 5\nheight 2") << 4
                                         << QStringLiteral("height");
    QTest::newRow("number not a number") << replaced("spacing 1", "spacing one") << 6 << QStringLiteral("spacing");
    QTest::newRow("no glyphs") << replaced("glyphs 2", "glyphs 0") << 2 << QStringLiteral("glyphs must be");
    QTest::newRow("number beyond a byte") << replaced("height 2", "height 256") << 4 << QStringLiteral("255");
    QTest::newRow("glyph out of order") << replaced("glyph 0x21", "glyph 0x22") << 11 << QStringLiteral("0x21");
    QTest::newRow("width beyond row bytes") << replaced("0x21 width 8", "0x21 width 9") << 11
                                            << QStringLiteral("width");
    QTest::newRow("zero width") << replaced("0x20 width 2", "0x20 width 0") << 8 << QStringLiteral("width");
    QTest::newRow("row too short") << replaced("#......#", "#.....#") << 12 << QStringLiteral("7 dots");
    QTest::newRow("row too long") << replaced("..\n..\n", "..\n...\n") << 10 << QStringLiteral("3 dots");
    QTest::newRow("stray character") << replaced(".######.", ".###o##.") << 13 << QStringLiteral("'#'");
    QTest::newRow("rows missing") << ValidArt.left(ValidArt.indexOf(".######.")) << 12 << QStringLiteral("row 2");
    QTest::newRow("glyph missing") << ValidArt.left(ValidArt.indexOf("glyph 0x21")) << 10
                                   << QStringLiteral("glyph 0x21");
    QTest::newRow("art after the last glyph") << ValidArt + "glyph 0x22 width 1\n#\n#\n" << 14
                                              << QStringLiteral("after the last");
}

void tst_CharsetArt::rejectsMalformedArt()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const CharsetArt art = CharsetArt::compile(text);
    QVERIFY(!art.isValid());
    QVERIFY(art.charset().isEmpty());
    QCOMPARE(art.errorLine(), line);
    QVERIFY2(art.errorMessage().contains(reason), qPrintable(art.errorMessage()));
}

QTEST_GUILESS_MAIN(tst_CharsetArt)
#include "tst_CharsetArt.moc"
