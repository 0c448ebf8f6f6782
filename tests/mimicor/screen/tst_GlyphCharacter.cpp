#include "mimicor/screen/GlyphCharacter.h"

#include <QtTest>

using namespace mimicor::screen;

class tst_GlyphCharacter : public QObject {
    Q_OBJECT
private slots:
    void characters_data();
    void characters();
};

void tst_GlyphCharacter::characters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QChar>("shown");
    QTest::newRow("ASCII") << 0x41 << QChar(u'A');
    QTest::newRow("euro sign") << 0x80 << QChar(0x20AC);
    QTest::newRow("undefined 0x81") << 0x81 << QChar(u'?');
    QTest::newRow("undefined 0x9D") << 0x9D << QChar(u'?');
    QTest::newRow("degree at 0xA9") << 0xA9 << QChar(0x00B0);
    QTest::newRow("blank at 0xAB") << 0xAB << QChar(u' ');
    QTest::newRow("U with diaeresis") << 0xDC << QChar(0x00DC);
    QTest::newRow("E acute") << 0xC9 << QChar(0x00C9);
}

void tst_GlyphCharacter::characters()
{
    QFETCH(int, byte);
    QFETCH(QChar, shown);
    QCOMPARE(GlyphCharacter(quint8(byte)), shown);
}

QTEST_GUILESS_MAIN(tst_GlyphCharacter)
#include "tst_GlyphCharacter.moc"
