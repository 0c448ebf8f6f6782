#include "mimicor/display/ColorGate.h"
#include "mimicor/display/DisplayColor.h"

#include <QTest>

using namespace mimicor::display;

class tst_ColorGate : public QObject {
    Q_OBJECT
private slots:
    void selectColor_data();
    void selectColor();
    void rgbAsTheDisplayShowsIt_data();
    void rgbAsTheDisplayShowsIt();
    void randomColorIsDrawnAgainUntilBright();
};

void tst_ColorGate::selectColor_data()
{
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<char>("color");
    QTest::addColumn<quint32>("rgb");
    QTest::addColumn<GateTokens>("tokens");

    auto color = [](quint16 value) { return GateTokens{gateToken(GateOp::Color, value)}; };
    const quint32 blue = 0x0000FF;

    QTest::newRow("one colour: green is red") << 1 << '2' << 0u << color(0x7C00);
    QTest::newRow("one colour: autocolour is red") << 1 << 'C' << 0u << color(0x7C00);
    QTest::newRow("one colour: Z is red") << 1 << 'Z' << blue << color(0x7C00);
    QTest::newRow("one colour: Y is red") << 1 << 'Y' << blue << color(0x7C00);
    QTest::newRow("one colour: unknown is red") << 1 << '?' << 0u << color(0x7C00);
    QTest::newRow("three: red") << 3 << '1' << 0u << color(0x7C00);
    QTest::newRow("three: green") << 3 << '2' << 0u << color(0x03E0);
    QTest::newRow("three: amber") << 3 << '3' << 0u << color(0x7EE0);
    QTest::newRow("three: dim red is red") << 3 << '4' << 0u << color(0x7C00);
    QTest::newRow("three: dim green is green") << 3 << '5' << 0u << color(0x03E0);
    QTest::newRow("three: 6 is amber") << 3 << '6' << 0u << color(0x7EE0);
    QTest::newRow("three: 7 is amber") << 3 << '7' << 0u << color(0x7EE0);
    QTest::newRow("three: 8 is amber") << 3 << '8' << 0u << color(0x7EE0);
    QTest::newRow("three: multicolour 9") << 3 << '9' << 0u << color(1);
    QTest::newRow("three: autocolour") << 3 << 'C' << 0u << color(0x8000);
    QTest::newRow("three: Z is dropped") << 3 << 'Z' << blue << GateTokens{};
    QTest::newRow("eight: 4") << 8 << '4' << 0u << color(0x5C00);
    QTest::newRow("eight: 5") << 8 << '5' << 0u << color(0x02E0);
    QTest::newRow("eight: 6") << 8 << '6' << 0u << color(0x5DE0);
    QTest::newRow("eight: 7") << 8 << '7' << 0u << color(0x7DE0);
    QTest::newRow("eight: 8") << 8 << '8' << 0u << color(0x7FE0);
    QTest::newRow("eight: A") << 8 << 'A' << 0u << color(2);
    QTest::newRow("eight: B") << 8 << 'B' << 0u << color(3);
    QTest::newRow("eight: Y is dropped") << 8 << 'Y' << blue << GateTokens{};
    QTest::newRow("eight: unknown") << 8 << 'D' << 0u << GateTokens{};
    QTest::newRow("full: Z") << 9 << 'Z' << blue << color(0x001F);
    QTest::newRow("full: Y is the shadow") << 16 << 'Y' << 0x00FF00u << GateTokens{gateToken(GateOp::ShadowColor, 0x03E0)};
    QTest::newRow("full: black Z is an unlit dot") << 9 << 'Z' << 0u << color(DisplayColor::Off);
}

void tst_ColorGate::selectColor()
{
    QFETCH(int, colorCount);
    QFETCH(char, color);
    QFETCH(quint32, rgb);
    QFETCH(GateTokens, tokens);
    DisplayCapabilities display;
    display.colorCount = colorCount;
    GateTokens appended;
    mimicor::display::selectColor(appended, display, color, rgb);
    QCOMPARE(appended, tokens);
}

void tst_ColorGate::rgbAsTheDisplayShowsIt_data()
{
    QTest::addColumn<quint32>("rgb");
    QTest::addColumn<quint16>("shown");
    QTest::newRow("white") << 0xFFFFFFu << quint16(0x7FFF);
    QTest::newRow("lowest lit step") << 0x200000u << quint16(0x3F >> 3 << 10);
    QTest::newRow("below the first step is off") << 0x1F1F1Fu << quint16(0x18C6);
    QTest::newRow("mid grey") << 0x808080u << quint16((0x9F >> 3) * 0x421);
}

void tst_ColorGate::rgbAsTheDisplayShowsIt()
{
    QFETCH(quint32, rgb);
    QFETCH(quint16, shown);
    QCOMPARE(DisplayColor::fromRgb(rgb), shown);
}

void tst_ColorGate::randomColorIsDrawnAgainUntilBright()
{
    // A dark draw (no component reaching 0x80) is thrown away.
    QList<quint32> draws{0x60, 0x20, 0x00, 0x00, 0xE5, 0x41};
    qsizetype at = 0;
    const quint16 color = DisplayColor::random([&] { return draws.at(at++); });
    QCOMPARE(at, 6);
    QCOMPARE(color, quint16((0 << 10) | ((0xFF >> 3) << 5) | (0x5F >> 3)));
}

QTEST_GUILESS_MAIN(tst_ColorGate)
#include "tst_ColorGate.moc"
