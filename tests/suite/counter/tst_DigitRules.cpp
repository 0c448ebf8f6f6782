#include "suite/counter/DigitRules.h"

#include <QTest>

using namespace suite::counter;

class tst_DigitRules : public QObject {
    Q_OBJECT
private slots:
    void hexDigitChar_data();
    void hexDigitChar();
    void hexDigitValue_data();
    void hexDigitValue();
    void parseRecordDigits_data();
    void parseRecordDigits();
    void formatRecordDigits_data();
    void formatRecordDigits();
};

void tst_DigitRules::hexDigitChar_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<char>("digit");
    QTest::newRow("0") << 0 << '0';
    QTest::newRow("9") << 9 << '9';
    QTest::newRow("10") << 10 << 'A';
    QTest::newRow("15") << 15 << 'F';
    QTest::newRow("16") << 16 << '0';
    QTest::newRow("-1") << -1 << '0';
}

void tst_DigitRules::hexDigitChar()
{
    QFETCH(int, value);
    QFETCH(char, digit);
    QCOMPARE(HexDigitChar(value), digit);
}

void tst_DigitRules::hexDigitValue_data()
{
    QTest::addColumn<char>("digit");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << '0' << 0;
    QTest::newRow("9") << '9' << 9;
    QTest::newRow("A") << 'A' << 10;
    QTest::newRow("F") << 'F' << 15;
    QTest::newRow("lower-case f") << 'f' << 0;
    QTest::newRow("G") << 'G' << 0;
    QTest::newRow("blank") << ' ' << 0;
    QTest::newRow("high byte") << char(0xC1) << 0;
}

void tst_DigitRules::hexDigitValue()
{
    QFETCH(char, digit);
    QFETCH(int, value);
    QCOMPARE(HexDigitValue(digit), value);
}

void tst_DigitRules::parseRecordDigits_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<quint32>("value");
    QTest::newRow("two hex digits") << QByteArray("0A") << 10u;
    QTest::newRow("slot 8F") << QByteArray("8F") << 0x8Fu;
    QTest::newRow("FF") << QByteArray("FF") << 0xFFu;
    QTest::newRow("lower-case ff") << QByteArray("ff") << 0u;
    QTest::newRow("eight decimal") << QByteArray("00001234") << 1234u;
    QTest::newRow("largest") << QByteArray("99999999") << 99999999u;
    QTest::newRow("letter in decimal") << QByteArray("000000A0") << 100u;
    QTest::newRow("all F in decimal") << QByteArray("FFFFFFFF") << 166666665u;
    QTest::newRow("three digits are decimal") << QByteArray("010") << 10u;
}

void tst_DigitRules::parseRecordDigits()
{
    QFETCH(QByteArray, digits);
    QFETCH(quint32, value);
    QCOMPARE(ParseRecordDigits(digits), value);
}

void tst_DigitRules::formatRecordDigits_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QByteArray>("digits");
    QTest::newRow("0") << 0u << QByteArray("00000000");
    QTest::newRow("1") << 1u << QByteArray("00000001");
    QTest::newRow("largest") << 99999999u << QByteArray("99999999");
    // A record must keep its 45 characters whatever a caller hands in.
    QTest::newRow("beyond eight digits") << 166666665u << QByteArray("99999999");
}

void tst_DigitRules::formatRecordDigits()
{
    QFETCH(quint32, value);
    QFETCH(QByteArray, digits);
    QCOMPARE(FormatRecordDigits(value), digits);
}

QTEST_APPLESS_MAIN(tst_DigitRules)
#include "tst_DigitRules.moc"
