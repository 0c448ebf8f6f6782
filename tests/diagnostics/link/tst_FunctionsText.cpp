#include "diagnostics/link/FunctionsText.h"

#include <QTest>

using namespace diagnostics;
using namespace Qt::StringLiterals;

class tst_FunctionsText : public QObject {
    Q_OBJECT
private slots:
    void printableDump_data();
    void printableDump();
    void normaliseIpAddress_data();
    void normaliseIpAddress();
    void isHexText_data();
    void isHexText();
    void padLeft_data();
    void padLeft();
    void hexPad_data();
    void hexPad();
};

void tst_FunctionsText::printableDump_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("printable");
    QTest::newRow("blank") << QByteArray(" ") << QByteArray("[20]");
    QTest::newRow("EOT") << QByteArray("\x04") << QByteArray("[04]");
    QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray("[0D][0A]");
    QTest::newRow("NUL") << QByteArray(1, '\0') << QByteArray("[00]");
    QTest::newRow("printable range kept") << QByteArray("!E*~") << QByteArray("!E*~");
    QTest::newRow("DEL and high bytes") << QByteArray("\x7F\x80\xFF") << QByteArray("[7F][80][FF]");
    QTest::newRow("a reply") << QByteArray("\x01" "000E*@\x03" "0138\x04")
                             << QByteArray("[01]000E*@[03]0138[04]");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_FunctionsText::printableDump()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, printable);
    QCOMPARE(PrintableDump(text), printable);
}

void tst_FunctionsText::normaliseIpAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("leading zeros") << u"192.168.001.010"_s << u"192.168.1.10"_s;
    QTest::newRow("already plain") << u"10.0.0.1"_s << u"10.0.0.1"_s;
    QTest::newRow("all zeros") << u"000.000.000.000"_s << u"0.0.0.0"_s;
    QTest::newRow("blanks") << u" 10. 20.30 .4"_s << u"10.20.30.4"_s;
    QTest::newRow("no number gives 0") << u"10.x.5.-0"_s << u"10.0.5.0"_s;
    QTest::newRow("empty stays empty") << QString() << QString();
}

void tst_FunctionsText::normaliseIpAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, normalised);
    QCOMPARE(NormaliseIpAddress(address), normalised);
}

void tst_FunctionsText::isHexText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("hex");
    QTest::newRow("upper case") << QByteArray("0A") << true;
    QTest::newRow("lower case") << QByteArray("0a") << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("all digits") << QByteArray("0123456789ABCDEF") << true;
    QTest::newRow("G") << QByteArray("FG") << false;
    QTest::newRow("blank") << QByteArray("0 ") << false;
    QTest::newRow("high byte") << QByteArray("\xC1") << false;
}

void tst_FunctionsText::isHexText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, hex);
    QCOMPARE(IsHexText(QByteArrayView(text)), hex);
    QCOMPARE(IsHexText(QString::fromLatin1(text)), hex);
}

void tst_FunctionsText::padLeft_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("pad");
    QTest::addColumn<QByteArray>("padded");
    QTest::newRow("one pad") << QByteArray("7") << 2 << QByteArray("0") << QByteArray("07");
    QTest::newRow("pad text once per missing character") << QByteArray("7") << 2 << QByteArray("00") << QByteArray("007");
    QTest::newRow("blanks") << QByteArray("ab") << 5 << QByteArray(" ") << QByteArray("   ab");
    QTest::newRow("as long as the width") << QByteArray("12") << 2 << QByteArray("0") << QByteArray("12");
    QTest::newRow("longer than the width") << QByteArray("123") << 2 << QByteArray("0") << QByteArray("123");
    QTest::newRow("negative width") << QByteArray("1") << -3 << QByteArray("0") << QByteArray("1");
    QTest::newRow("empty pad") << QByteArray("1") << 4 << QByteArray() << QByteArray("1");
}

void tst_FunctionsText::padLeft()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(QByteArray, pad);
    QFETCH(QByteArray, padded);
    QCOMPARE(PadLeft(text, qint16(width), pad), padded);
    QCOMPARE(PadLeft(QString::fromLatin1(text), qint16(width), QString::fromLatin1(pad)), QString::fromLatin1(padded));
}

void tst_FunctionsText::hexPad_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<char>("pad");
    QTest::addColumn<QByteArray>("padded");
    QTest::newRow("address") << 0x0A << 2 << '0' << QByteArray("0A");
    QTest::newRow("full width") << 0xFF << 2 << '0' << QByteArray("FF");
    QTest::newRow("wider than the width") << 0x1234 << 2 << '0' << QByteArray("1234");
    QTest::newRow("zero") << 0 << 4 << ' ' << QByteArray("   0");
    QTest::newRow("negative is 16-bit") << -1 << 2 << '0' << QByteArray("FFFF");
    QTest::newRow("most negative") << -32768 << 6 << '0' << QByteArray("008000");
}

void tst_FunctionsText::hexPad()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(char, pad);
    QFETCH(QByteArray, padded);
    QCOMPARE(HexPad(qint16(value), qint16(width), pad), padded);
}

QTEST_GUILESS_MAIN(tst_FunctionsText)
#include "tst_FunctionsText.moc"
