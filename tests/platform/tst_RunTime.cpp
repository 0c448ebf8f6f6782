#include "platform/RunTime.h"
#include "platform/RunTimeError.h"
#include "platform/Cp1252.h"

#include <QTest>

using namespace platform;

class tst_RunTime : public QObject {
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void integerOverflowRaisesSix();
    void numberTextHasLeadingBlank();
    void mid_data();
    void mid();
    void midRaisesFiveOnBadArguments();
    void inStr_data();
    void inStr();
    void hexFields_data();
    void hexFields();
    void lenientHexFields_data();
    void lenientHexFields();
    void cp1252RoundTrip();
};

void tst_RunTime::val_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << QByteArray("42") << 42.0;
    QTest::newRow("leading blanks") << QByteArray("  7abc") << 7.0;
    QTest::newRow("negative") << QByteArray("-1") << -1.0;
    QTest::newRow("fraction") << QByteArray("2.5") << 2.5;
    QTest::newRow("no number") << QByteArray("yes") << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("sign only") << QByteArray("-") << 0.0;
    QTest::newRow("exponent") << QByteArray("1e3x") << 1000.0;
    QTest::newRow("bare e kept out") << QByteArray("3e") << 3.0;
    QTest::newRow("nan is no number") << QByteArray("nan") << 0.0;
    QTest::newRow("inf is no number") << QByteArray("-inf") << 0.0;
    QTest::newRow("beyond a double") << QByteArray("1e999") << qInf();
    QTest::newRow("beyond a double, negative") << QByteArray("-1e999") << -qInf();
    QTest::newRow("below a double") << QByteArray("1e-999") << 0.0;
}

void tst_RunTime::val()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QCOMPARE(Val(QByteArrayView(text)), value);
    QCOMPARE(Val(QString::fromLatin1(text)), value);
}

void tst_RunTime::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
}

void tst_RunTime::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void tst_RunTime::integerOverflowRaisesSix()
{
    QCOMPARE(toInteger(32767.4), qint16(32767));
    try {
        toInteger(32768);
        QFAIL("no error raised");
    } catch (const RunTimeError &e) {
        QCOMPARE(e.number(), 6);
        QCOMPARE(e.description(), QStringLiteral("Overflow"));
    }
    for (const double value : {qInf(), -qInf(), qQNaN(), -32768.5000001}) {
        try {
            toInteger(value);
            QFAIL(qPrintable(QStringLiteral("no error raised for %1").arg(value)));
        } catch (const RunTimeError &e) {
            QCOMPARE(e.number(), 6);
        }
    }
}

void tst_RunTime::numberTextHasLeadingBlank()
{
    QCOMPARE(numberText(5), QByteArray(" 5"));
    QCOMPARE(numberText(0), QByteArray(" 0"));
    QCOMPARE(numberText(-5), QByteArray("-5"));
}

void tst_RunTime::mid_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("cut");
    QTest::newRow("inside") << 2 << 3 << QByteArray("BCD");
    QTest::newRow("to the end") << 4 << -1 << QByteArray("DEF");
    QTest::newRow("past the end") << 5 << 10 << QByteArray("EF");
    QTest::newRow("start after end") << 9 << 2 << QByteArray();
    QTest::newRow("zero length") << 1 << 0 << QByteArray();
}

void tst_RunTime::mid()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QByteArray, cut);
    QCOMPARE(Mid(QByteArray("ABCDEF"), start, length), cut);
}

void tst_RunTime::midRaisesFiveOnBadArguments()
{
    for (auto [start, length] : {std::pair{0, 1}, std::pair{1, -2}}) {
        try {
            Mid(QByteArray("ABC"), start, length);
            QFAIL("no error raised");
        } catch (const RunTimeError &e) {
            QCOMPARE(e.number(), 5);
            QCOMPARE(e.description(), QStringLiteral("Invalid procedure call or argument"));
        }
    }
}

void tst_RunTime::inStr_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<int>("position");
    QTest::newRow("found") << 1 << QByteArray("E*") << 3;
    QTest::newRow("after start") << 4 << QByteArray("E") << 0;
    QTest::newRow("absent") << 1 << QByteArray("Q") << 0;
    QTest::newRow("empty needle") << 2 << QByteArray() << 2;
    QTest::newRow("start past end") << 9 << QByteArray() << 0;
}

void tst_RunTime::inStr()
{
    QFETCH(int, start);
    QFETCH(QByteArray, needle);
    QFETCH(int, position);
    QCOMPARE(InStr(start, QByteArray("xxE*@"), needle), qsizetype(position));
}

void tst_RunTime::hexFields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint64>("unsignedValue");
    QTest::addColumn<int>("signed16");
    QTest::newRow("small") << QByteArray("0A") << quint64(10) << 10;
    QTest::newRow("lower case") << QByteArray("ff") << quint64(255) << 255;
    QTest::newRow("all ones") << QByteArray("FFFF") << quint64(0xFFFF) << -1;
    QTest::newRow("stops at non-hex") << QByteArray("1G2") << quint64(1) << 1;
    QTest::newRow("none") << QByteArray("xyz") << quint64(0) << 0;
    QTest::newRow("wide") << QByteArray("12345678") << quint64(0x12345678) << 0x5678;
}

void tst_RunTime::hexFields()
{
    QFETCH(QByteArray, text);
    QFETCH(quint64, unsignedValue);
    QFETCH(int, signed16);
    QCOMPARE(hexValue(text), unsignedValue);
    QCOMPARE(int(hexValue16(text)), signed16);
}

void tst_RunTime::lenientHexFields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("unsignedValue");
    QTest::addColumn<int>("signed16");
    QTest::newRow("two digits") << QByteArray("0A") << 10 << 10;
    QTest::newRow("lower case") << QByteArray("ff") << 255 << 255;
    QTest::newRow("four digits, top bit") << QByteArray("8000") << 32768 << -32768;
    QTest::newRow("all ones") << QByteArray("FFFF") << 65535 << -1;
    QTest::newRow("leading blank and tab") << QByteArray(" \t1F") << 31 << 31;
    QTest::newRow("blank among the digits stops") << QByteArray("1 2") << 1 << 1;
    QTest::newRow("line feed is no blank") << QByteArray("\n7") << 0 << 0;
    QTest::newRow("carriage return stops") << QByteArray("7\r1") << 7 << 7;
    QTest::newRow("stops at non-hex") << QByteArray("7G") << 7 << 7;
    QTest::newRow("minus is no digit") << QByteArray("-1") << 0 << 0;
    QTest::newRow("none") << QByteArray("G7") << 0 << 0;
    QTest::newRow("blanks alone") << QByteArray("  ") << 0 << 0;
    QTest::newRow("wide: low 16 bits") << QByteArray("12345678") << 0x5678 << 0x5678;
}

void tst_RunTime::lenientHexFields()
{
    QFETCH(QByteArray, text);
    QFETCH(int, unsignedValue);
    QFETCH(int, signed16);
    QCOMPARE(int(lenientHexValue(text)), unsignedValue);
    QCOMPARE(int(lenientHexValue16(text)), signed16);
}

void tst_RunTime::cp1252RoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString shown = Cp1252::toUnicode(all);
    QCOMPARE(shown.at(0x80), QChar(0x20AC));
    QCOMPARE(shown.at(0xE9), QChar(0xE9));
    QCOMPARE(Cp1252::fromUnicode(shown), all);
}

QTEST_GUILESS_MAIN(tst_RunTime)
#include "tst_RunTime.moc"
