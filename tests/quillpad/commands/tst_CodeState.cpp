#include "tests/quillpad/commands/MessageNotation.h"

#include "quillpad/commands/CodeState.h"
#include "quillpad/edit/MessageEdit.h"

#include <QTest>

using quillpad::commands::CodeState;

namespace {

// The flags on, as letters: Wide, Double wide, Flash, High, True descenders, fiXed, Shadow.
QByteArray flagsOf(const CodeState &state)
{
    QByteArray on;
    const std::pair<bool, char> flags[] = {{state.wideOn, 'W'},         {state.doubleWideOn, 'D'},
                                           {state.flashOn, 'F'},        {state.doubleHighOn, 'H'},
                                           {state.trueDescendersOn, 'T'}, {state.fixedWidthOn, 'X'},
                                           {state.shadowOn, 'S'}};
    for (const auto &[set, letter] : flags) {
        if (set)
            on += letter;
    }
    return on;
}

} // namespace

class tst_CodeState : public QObject {
    Q_OBJECT

private slots:
    void codesInForceBeforeTheCaret_data();
    void codesInForceBeforeTheCaret();
};

void tst_CodeState::codesInForceBeforeTheCaret_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("color");
    QTest::addColumn<quint32>("rgb");
    QTest::addColumn<QByteArray>("flags");

    QTest::newRow("nothing before") << QByteArray("ab|") << 404 << 501 << 0u << QByteArray();
    QTest::newRow("one of each kind") << QByteArray("{402Characters 15/16 Row Fancy}{503Color Green}{628Wide On}ab|") << 402 << 503 << 0u << QByteArray("W");
    QTest::newRow("the nearest wins") << QByteArray("{401Characters 15/16 Row}{628Wide On}{403Characters Ten Row}{629Wide Off}|") << 403 << 501 << 0u << QByteArray();
    QTest::newRow("codes after the caret do not count") << QByteArray("{405Characters Seven Row Fancy}a|{406Characters Five Row}{628Wide On}") << 405 << 501 << 0u << QByteArray();
    QTest::newRow("earlier lines") << QByteArray("{405Characters Seven Row Fancy}{601Double Wide On}\n{510Color Rainbow1}x\nab|") << 405 << 510 << 0u << QByteArray("D");
    QTest::newRow("rgb colour") << QByteArray("{513Color RGB=FF8000}|") << 404 << 513 << 0xFF8000u << QByteArray();
    QTest::newRow("colour after rgb") << QByteArray("{513Color RGB=FF8000}{502Color Red}|") << 404 << 502 << 0u << QByteArray();
    QTest::newRow("every attribute") << QByteArray("{601Double Wide On}{603Character Flash On}{605Double High On}{607True Descenders On}{609Fixed Width On}{628Wide On}{643Shadow On=00FF00}|")
                                     << 404 << 501 << 0u << QByteArray("WDFHTXS");
    QTest::newRow("switched off again") << QByteArray("{603Character Flash On}x{604Character Flash Off}{643Shadow On}|") << 404 << 501 << 0u << QByteArray("S");
    QTest::newRow("custom hold is no code here") << QByteArray("{32773Hold Time (s):   0.5}|") << 404 << 501 << 0u << QByteArray();
    QTest::newRow("caret at the start") << QByteArray("|{402Characters 15/16 Row Fancy}") << 404 << 501 << 0u << QByteArray();
}

void tst_CodeState::codesInForceBeforeTheCaret()
{
    QFETCH(QByteArray, message);
    QFETCH(int, font);
    QFETCH(int, color);
    QFETCH(quint32, rgb);
    QFETCH(QByteArray, flags);

    quillpad::edit::MessageEdit edit(nullptr);
    notation::load(edit, message);
    const CodeState state = CodeState::before(edit, edit.caretPosition());
    QCOMPARE(state.currentFont, font);
    QCOMPARE(state.currentColor, color);
    QCOMPARE(state.currentRgb, rgb);
    QCOMPARE(flagsOf(state), flags);
    QCOMPARE(state.anyAttributeOn, !flags.isEmpty());
}

QTEST_MAIN(tst_CodeState)
#include "tst_CodeState.moc"
