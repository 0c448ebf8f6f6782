#include "mimicor/display/FontGate.h"

#include <QTest>

using namespace mimicor::display;

class tst_FontGate : public QObject {
    Q_OBJECT
private slots:
    void selectFont_data();
    void selectFont();
};

void tst_FontGate::selectFont_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<quint32>("fontMask");
    QTest::addColumn<quint32>("optionMask");
    QTest::addColumn<char>("position");
    QTest::addColumn<char>("font");
    QTest::addColumn<int>("internal"); // 0: no token
    QTest::addColumn<char>("current");

    const quint32 all = 0x7C;
    QTest::newRow("3 on 8 rows") << 8 << all << 0u << '0' << '3' << 5 << '3';
    QTest::newRow("3 on 16 rows") << 16 << all << 0u << '0' << '3' << 2 << '3';
    QTest::newRow("X as 3") << 16 << all << 0u << '0' << 'X' << 2 << 'X';
    QTest::newRow("1, 2 and W") << 8 << 0u << 0u << '0' << 'W' << 1 << 'W';
    QTest::newRow("4 on 8 rows") << 8 << all << 0u << '0' << '4' << 7 << '4';
    QTest::newRow("4 without its bit") << 16 << 0x74u << 0u << '0' << '4' << 2 << '3';
    QTest::newRow("5 on 8 rows") << 8 << all << 0u << '0' << '5' << 6 << '5';
    QTest::newRow("5 without its bit") << 16 << 0x78u << 0u << '0' << '5' << 2 << '3';
    QTest::newRow("7 with its bit") << 16 << all << 0u << '0' << '7' << 8 << '7';
    QTest::newRow("Y falls back to 5") << 16 << 0x4u << 0u << '0' << 'Y' << 3 << '5';
    QTest::newRow("6 falls back to 3") << 16 << 0u << 0u << '0' << '6' << 2 << '3';
    QTest::newRow("8 in the fill position falls back to 5") << 32 << all << 0u << '0' << '8' << 3 << '5';
    QTest::newRow("8 in the fill position with the option") << 32 << all << 0x4u << '0' << '8' << 10 << '8';
    QTest::newRow("8 after position 0x22") << 32 << all << 0u << '"' << '8' << 10 << '8';
    QTest::newRow("8 on 16 rows") << 16 << all << 0u << ' ' << '8' << 12 << '8';
    QTest::newRow("8 without its bit") << 32 << 0x3Cu << 0u << ' ' << '8' << 3 << '5';
    QTest::newRow("8 without its bit nor 5") << 32 << 0x38u << 0u << ' ' << '8' << 2 << '3';
    QTest::newRow("9 in the fill position falls back to 3") << 32 << all << 0u << '0' << '9' << 2 << '3';
    QTest::newRow("A elsewhere on 32 rows") << 32 << all << 0u << '&' << 'A' << 9 << 'A';
    QTest::newRow("Z elsewhere on 16 rows") << 16 << all << 0u << '&' << 'Z' << 11 << 'Z';
    QTest::newRow("Z without its bit") << 32 << 0x5Cu << 0x4u << '&' << 'Z' << 2 << '3';
    QTest::newRow("unknown character") << 16 << all << 0x4u << '0' << 'q' << 0 << '7';
}

void tst_FontGate::selectFont()
{
    QFETCH(int, rows);
    QFETCH(quint32, fontMask);
    QFETCH(quint32, optionMask);
    QFETCH(char, position);
    QFETCH(char, font);
    QFETCH(int, internal);
    QFETCH(char, current);

    DisplayCapabilities display;
    display.rows = rows;
    display.fontMask = fontMask;
    display.optionMask = optionMask;
    GateState state;
    state.position = position;
    state.font = '7';
    GateTokens tokens;
    mimicor::display::selectFont(tokens, state, display, font);
    QCOMPARE(tokens, internal == 0 ? GateTokens{} : GateTokens{gateToken(GateOp::Font, quint16(internal))});
    QCOMPARE(state.font, current);
}

QTEST_GUILESS_MAIN(tst_FontGate)
#include "tst_FontGate.moc"
