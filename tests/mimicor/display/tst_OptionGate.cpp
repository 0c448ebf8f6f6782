#include "mimicor/display/OptionGate.h"

#include <QTest>

using namespace mimicor::display;

class tst_OptionGate : public QObject {
    Q_OBJECT
private slots:
    void attributes_data();
    void attributes();
    void namedPictureCalls_data();
    void namedPictureCalls();
    void speedsFieldsAndPages();
};

void tst_OptionGate::attributes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<quint32>("optionMask");
    QTest::addColumn<quint16>("attribute");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("wide") << 16 << 0x8u << AttributeBit::Wide << true;
    QTest::newRow("wide without") << 16 << 0x7F7u << AttributeBit::Wide << false;
    QTest::newRow("double wide") << 16 << 0x10u << AttributeBit::DoubleWide << true;
    QTest::newRow("double high on 14 rows") << 14 << 0x20u << AttributeBit::DoubleHigh << true;
    QTest::newRow("double high on 13 rows") << 13 << 0x20u << AttributeBit::DoubleHigh << false;
    QTest::newRow("double high without") << 32 << 0x7DFu << AttributeBit::DoubleHigh << false;
    QTest::newRow("true descenders on 16 rows") << 16 << 0x40u << AttributeBit::TrueDescenders << true;
    QTest::newRow("true descenders on 7 rows") << 7 << 0x40u << AttributeBit::TrueDescenders << false;
    QTest::newRow("flash") << 7 << 0x80u << AttributeBit::Flash << true;
    QTest::newRow("flash without") << 7 << 0x77Fu << AttributeBit::Flash << false;
    QTest::newRow("fixed width") << 7 << 0x100u << AttributeBit::FixedWidth << true;
    QTest::newRow("shadow") << 7 << 0x400u << AttributeBit::Shadow << true;
    QTest::newRow("shadow with the default words") << 7 << 0x3FFu << AttributeBit::Shadow << false;
    QTest::newRow("no such attribute") << 32 << 0xFFFFFFFFu << quint16(128) << false;
}

void tst_OptionGate::attributes()
{
    QFETCH(int, rows);
    QFETCH(quint32, optionMask);
    QFETCH(quint16, attribute);
    QFETCH(bool, allowed);
    DisplayCapabilities display;
    display.rows = rows;
    display.optionMask = optionMask;
    QCOMPARE(OptionGate::allowsAttribute(display, attribute), allowed);
}

void tst_OptionGate::namedPictureCalls_data()
{
    QTest::addColumn<quint32>("optionMask");
    QTest::addColumn<char>("type");
    QTest::addColumn<GateTokens>("tokens");

    const GateToken hold = gateToken(GateOp::PictureHold, 0x1234);
    const GateToken call = gateToken(GateOp::CallPicture, 300);
    QTest::newRow("C holds, then calls") << 0x2u << 'C' << GateTokens{hold, call};
    QTest::newRow("L calls") << 0x2u << 'L' << GateTokens{call};
    QTest::newRow("C without extended memory") << 0x10000u << 'C' << GateTokens{};
    QTest::newRow("A holds, then calls") << 0x10000u << 'A' << GateTokens{hold, call};
    QTest::newRow("P calls") << 0x10000u << 'P' << GateTokens{call};
    QTest::newRow("P without RGB pictures") << 0x3FFu << 'P' << GateTokens{};
    QTest::newRow("unknown type") << 0xFFFFFu << 'Q' << GateTokens{};
}

void tst_OptionGate::namedPictureCalls()
{
    QFETCH(quint32, optionMask);
    QFETCH(char, type);
    QFETCH(GateTokens, tokens);
    DisplayCapabilities display;
    display.optionMask = optionMask;
    QByteArrayList asked;
    GateTokens appended;
    OptionGate::callNamedPicture(appended, display, type, "PICTURE01", 0x1234, [&](QByteArrayView name) {
        asked.append(name.toByteArray());
        return quint16(300);
    });
    QCOMPARE(appended, tokens);
    // A call the display drops names no picture.
    QCOMPARE(asked, tokens.isEmpty() ? QByteArrayList{} : QByteArrayList{"PICTURE01"});
}

void tst_OptionGate::speedsFieldsAndPages()
{
    DisplayCapabilities display;
    display.rows = 16;
    display.optionMask = 0x3FF;
    QVERIFY(OptionGate::allowsSpeed(display, 9));
    QVERIFY(!OptionGate::allowsSpeed(display, 10));
    QVERIFY(!OptionGate::allowsTemperatureFields(display));
    QVERIFY(OptionGate::allowsSmallPictures(display));
    QVERIFY(!OptionGate::allowsNewPage(display));
    QVERIFY(!OptionGate::fixedWidthByDefault(display));

    display.rows = 17;
    display.optionMask = 0x5000;
    QVERIFY(OptionGate::allowsSpeed(display, 0xFFF0));
    QVERIFY(OptionGate::allowsTemperatureFields(display));
    QVERIFY(!OptionGate::allowsSmallPictures(display));
    QVERIFY(OptionGate::allowsNewPage(display));
    QVERIFY(OptionGate::fixedWidthByDefault(display));
}

QTEST_GUILESS_MAIN(tst_OptionGate)
#include "tst_OptionGate.moc"
