// The text parse with a simulated display's gates: what a file's codes come to is what the
// gates make of them for that display.
#include "mimicor/display/ColorGate.h"
#include "mimicor/display/GatedSelection.h"
#include "mimicor/display/ModeGate.h"

#include "mimicor/reader/PictureNames.h"
#include "mimicor/reader/ProtocolByteReader.h"
#include "mimicor/reader/TextFileParser.h"
#include "mimicor/reader/TextParseState.h"

#include <QTest>

using namespace mimicor;
using namespace mimicor::display;

namespace {

QList<Token> parse(const QByteArray &text, const DisplayCapabilities &display)
{
    GatedSelection selection(display);
    ProtocolByteReader reader(text, protocol::PacketForm::Raw);
    TextParseState state;
    PictureNames names;
    return ParseTextFile(reader, state, selection, names, FileKind::Text).tokens;
}

} // namespace

class tst_GatedSelection : public QObject {
    Q_OBJECT
private slots:
    void modesAreGatedByTheDisplay_data();
    void modesAreGatedByTheDisplay();
    void coloursAreGatedByTheDisplay_data();
    void coloursAreGatedByTheDisplay();
};

void tst_GatedSelection::modesAreGatedByTheDisplay_data()
{
    QTest::addColumn<char>("mode");
    QTest::addColumn<quint32>("modeMask");
    QTest::newRow("rotate on the default display") << 'a' << 0x3FFFu;
    QTest::newRow("explode beyond the default words") << 'u' << 0x3FFFu;
    QTest::newRow("explode allowed") << 'u' << 0x1FFFFu;
    QTest::newRow("rotate with no modes at all") << 'a' << 0u;
}

void tst_GatedSelection::modesAreGatedByTheDisplay()
{
    QFETCH(char, mode);
    QFETCH(quint32, modeMask);
    DisplayCapabilities display;
    display.modeMask = modeMask;

    GateTokens gated;
    GateState state;
    state.mode = mode;
    selectMode(gated, state, display, '0', false);

    const QList<Token> tokens = parse(QByteArray("\x1B" "0") + mode + "X\x03", display);
    QVERIFY(tokens.size() > gated.size());
    QCOMPARE(tokens.mid(0, gated.size()), gated);
    QCOMPARE(tokens.at(gated.size()), makeToken(TokenOp::Character, 'X'));
}

void tst_GatedSelection::coloursAreGatedByTheDisplay_data()
{
    QTest::addColumn<char>("color");
    QTest::addColumn<int>("colorCount");
    QTest::newRow("red on three colours") << '1' << 3;
    QTest::newRow("rainbow on three colours") << '9' << 3;
    QTest::newRow("green on one colour") << '2' << 1;
}

void tst_GatedSelection::coloursAreGatedByTheDisplay()
{
    QFETCH(char, color);
    QFETCH(int, colorCount);
    DisplayCapabilities display;
    display.colorCount = colorCount;
    GateTokens gated;
    selectColor(gated, display, color, 0);

    const QList<Token> tokens = parse(QByteArray("\x1C") + color + "X\x03", display);
    QCOMPARE(tokens.mid(0, gated.size()), gated);
    QCOMPARE(tokens.at(gated.size()), makeToken(TokenOp::Character, 'X'));
}

QTEST_GUILESS_MAIN(tst_GatedSelection)
#include "tst_GatedSelection.moc"
