#include "mimicor/display/ModeGate.h"

#include <QTest>

using namespace mimicor::display;

namespace {

GateToken mode(int position, int internal)
{
    return gateToken(GateOp::Mode, quint16(position * 256 + internal));
}

} // namespace

class tst_ModeGate : public QObject {
    Q_OBJECT
private slots:
    void selectMode_data();
    void selectMode();
};

void tst_ModeGate::selectMode_data()
{
    QTest::addColumn<quint32>("modeMask");
    QTest::addColumn<quint32>("optionMask");
    QTest::addColumn<char>("currentPosition");
    QTest::addColumn<char>("currentFont");
    QTest::addColumn<char>("position");
    QTest::addColumn<char>("modeChar");
    QTest::addColumn<bool>("special");
    QTest::addColumn<GateTokens>("tokens");
    QTest::addColumn<char>("nowPosition");
    QTest::addColumn<char>("nowMode");
    QTest::addColumn<bool>("flash");

    const quint32 m = 0x3FFF;
    const quint32 o = 0x3FF;
    QTest::newRow("rotate in the fill position") << m << o << '0' << '3' << '0' << 'a' << false
                                                 << GateTokens{mode(0, 2)} << '0' << 'a' << false;
    QTest::newRow("hold") << m << o << '0' << '3' << ' ' << 'b' << false << GateTokens{mode(1, 1)} << ' ' << 'b' << false;
    QTest::newRow("automode") << m << o << '0' << '3' << '&' << 'o' << false
                              << GateTokens{mode(3, 0x80)} << '&' << 'o' << false;
    QTest::newRow("u beyond the default words is hold") << m << o << '0' << '3' << '0' << 'u' << false
                                                        << GateTokens{mode(0, 1)} << '0' << 'b' << false;
    QTest::newRow("v beyond the default words is hold") << m << o << '0' << '3' << '0' << 'v' << false
                                                        << GateTokens{mode(0, 1)} << '0' << 'b' << false;
    QTest::newRow("n C beyond the default words is hold") << m << o << '0' << '3' << '0' << 'C' << true
                                                          << GateTokens{mode(0, 1)} << '0' << 'b' << false;
    QTest::newRow("u allowed") << 0x1FFFFu << o << '0' << '3' << '0' << 'u' << false
                               << GateTokens{mode(0, 26)} << '0' << 'u' << false;
    QTest::newRow("n 7") << m << o << '0' << '3' << '"' << '7' << true << GateTokens{mode(2, 24)} << '"' << '7' << false;
    QTest::newRow("n 0 without its bit") << 0x3FBFu << o << '0' << '3' << '0' << '0' << true
                                         << GateTokens{mode(0, 1)} << '0' << 'b' << false;
    QTest::newRow("unknown mode character") << m << o << '0' << '3' << '0' << 'x' << false
                                            << GateTokens{mode(0, 1)} << '0' << 'b' << false;
    QTest::newRow("s") << m << o << '0' << '3' << '0' << 's' << false << GateTokens{mode(0, 15)} << '0' << 's' << false;
    QTest::newRow("c turns flashing on") << m << o << '0' << '3' << '0' << 'c' << false
                                         << GateTokens{mode(0, 3), gateToken(GateOp::AttributeOn, 16)} << '0' << 'c'
                                         << true;
    QTest::newRow("c without its bit") << 0x3FFBu << o << '0' << '3' << '0' << 'c' << false
                                       << GateTokens{mode(0, 1)} << '0' << 'b' << false;
    QTest::newRow("left part without the option is fill") << m << o << '0' << '3' << '1' << 'a' << false
                                                          << GateTokens{mode(0, 2)} << '0' << 'a' << false;
    QTest::newRow("left part with the option") << m << 0x203FFu << '0' << '3' << '1' << 'a' << false
                                               << GateTokens{mode(4, 2)} << '1' << 'a' << false;
    QTest::newRow("right part with the option") << m << 0x203FFu << '0' << '3' << '2' << 'm' << false
                                                << GateTokens{mode(5, 16)} << '2' << 'm' << false;
    QTest::newRow("m follows a bottom position") << m << o << '&' << '3' << ' ' << 'm' << false
                                                 << GateTokens{mode(3, 16)} << '&' << 'm' << false;
    QTest::newRow("m after the middle position") << m << o << '"' << '3' << '0' << 'm' << false
                                                 << GateTokens{mode(3, 16)} << '&' << 'm' << false;
    QTest::newRow("m otherwise goes to the fill position") << m << o << ' ' << '3' << '"' << 'm' << false
                                                           << GateTokens{mode(0, 16)} << '0' << 'm' << false;
    QTest::newRow("a large font falls back in the fill position")
        << m << 0x3FBu << '"' << '8' << '0' << 'a' << false << GateTokens{mode(0, 2), gateToken(GateOp::Font, 3)} << '0'
        << 'a' << false;
    QTest::newRow("a large font stays with the option")
        << m << o << '"' << '8' << '0' << 'a' << false << GateTokens{mode(0, 2)} << '0' << 'a' << false;
    QTest::newRow("a large font stays outside the fill position")
        << m << 0x3FBu << '0' << '9' << ' ' << 'a' << false << GateTokens{mode(1, 2)} << ' ' << 'a' << false;
    QTest::newRow("special graphic") << m << o << '"' << '3' << '"' << 'U' << true
                                     << GateTokens{gateToken(GateOp::SpecialGraphic, 'U')} << '0' << 'U' << false;
    QTest::newRow("special graphic moves a large font into the fill position")
        << m << 0x3FBu << '"' << '9' << '"' << '8' << true
        << GateTokens{gateToken(GateOp::Font, 2), gateToken(GateOp::SpecialGraphic, '8')} << '0' << '8' << false;
}

void tst_ModeGate::selectMode()
{
    QFETCH(quint32, modeMask);
    QFETCH(quint32, optionMask);
    QFETCH(char, currentPosition);
    QFETCH(char, currentFont);
    QFETCH(char, position);
    QFETCH(char, modeChar);
    QFETCH(bool, special);
    QFETCH(GateTokens, tokens);
    QFETCH(char, nowPosition);
    QFETCH(char, nowMode);
    QFETCH(bool, flash);

    DisplayCapabilities display;
    display.rows = 32;
    display.modeMask = modeMask;
    display.optionMask = optionMask;
    GateState state{currentPosition, currentFont, modeChar, false};
    GateTokens appended;
    mimicor::display::selectMode(appended, state, display, position, special);
    QCOMPARE(appended, tokens);
    QCOMPARE(state.position, nowPosition);
    QCOMPARE(state.mode, nowMode);
    QCOMPARE(state.flash, flash);
}

QTEST_GUILESS_MAIN(tst_ModeGate)
#include "tst_ModeGate.moc"
