#include "tests/quillpad/commands/MessageNotation.h"

#include "tests/fixtures/ScriptedPrompter.h"
#include "quillpad/commands/CodeCommandKeys.h"
#include "quillpad/commands/CodeCommands.h"
#include "quillpad/commands/CodeDialogs.h"
#include "quillpad/commands/CommandIds.h"
#include "quillpad/commands/OptionCommands.h"
#include "quillpad/commands/OptionDialogs.h"
#include "quillpad/edit/MessageEdit.h"
#include "quillpad/icons/IconLibrary.h"
#include "quillpad/settings/MenuMasks.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QQueue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quillpad::commands;
using quillpad::settings::MenuMasks;

namespace {

constexpr std::array<const char *, 6> PositionNames{"Fill", "Middle", "Top", "Bottom", "Left", "Right"};

class ScriptedCodeDialogs final : public CodeDialogs {
public:
    QQueue<LinePosition> positions; // once empty, the dialog is cancelled
    QQueue<quint32> colors;         // once empty, the colour dialog is cancelled
    QByteArrayList asked;

    std::optional<LinePosition> askLinePosition(const LinePositionRequest &request) override
    {
        asked << request.caption.toLatin1() + (request.leftAndRight ? " LR" : "") + (request.scroll ? " scroll" : "");
        return positions.isEmpty() ? std::nullopt : std::optional(positions.dequeue());
    }
    std::optional<quint32> chooseRgbColor() override
    {
        asked << "colour";
        return colors.isEmpty() ? std::nullopt : std::optional(colors.dequeue());
    }
};

class ScriptedOptionDialogs final : public OptionDialogs {
public:
    std::optional<int> date, hold;
    std::optional<char> label;
    std::optional<QByteArray> variable;
    std::optional<FrameHolds> holds;

    std::optional<int> askDateFormat() override { return date; }
    std::optional<int> askCustomHold() override { return hold; }
    std::optional<char> askStringLabel() override { return label; }
    std::optional<char> askTickerLabel() override { return label; }
    std::optional<QByteArray> askVariableName() override { return variable; }
    std::optional<FrameHolds> askFrameHolds(const QString &) override { return holds; }
};

QByteArray withoutMarks(QByteArray text)
{
    return text.replace('[', "").replace(']', "").replace('|', "");
}

} // namespace

class tst_CodeCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandGivesCells_data();
    void commandGivesCells();
    void eachCommandIsOneUndoStep_data();
    void eachCommandIsOneUndoStep();
    void everyCodeCommandIsDisabledWhileCodesAreHidden();
    void checkMarksFollowTheCodesInForce();
    void dataStringLength_data();
    void dataStringLength();
    void pictureLimitRefusesBothCodesOfAToggle_data();
    void pictureLimitRefusesBothCodesOfAToggle();
    void insertingLeavesTheClipboardAlone();
    void acceleratorsWinOverTheTextControl();

private:
    void build(const QByteArray &masksText = {});
    // Queues the answers: a position name, "#RRGGBB" for a colour, "date=", "hold=",
    // "label=", "var=", "holds=n,m" or "file=" for the insertion dialogs and file choices.
    void script(const QByteArray &answers);
    // The name with "@" for the test's folder; the file is made there.
    QString existingFile(QByteArray name);

    quillpad::icons::IconLibrary m_icons;
    QTemporaryDir m_programFolder;
    MenuMasks m_masks;
    ScriptedCodeDialogs m_dialogs;
    ScriptedOptionDialogs m_options;
    fixtures::ScriptedPrompter m_prompter;
    std::unique_ptr<quillpad::edit::MessageEdit> m_edit;
    std::unique_ptr<CodeCommands> m_commands;
};

void tst_CodeCommands::initTestCase()
{
    QVERIFY(m_icons.load(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin")),
                         quillpad::icons::IconStyle::Pictures));
    QVERIFY(m_programFolder.isValid());
}

void tst_CodeCommands::init()
{
    m_dialogs = ScriptedCodeDialogs();
    m_options = ScriptedOptionDialogs();
    m_prompter = fixtures::ScriptedPrompter();
    build();
}

void tst_CodeCommands::cleanup()
{
    m_commands.reset();
    m_edit.reset();
}

void tst_CodeCommands::build(const QByteArray &masksText)
{
    m_masks = masksText.isEmpty() ? MenuMasks::defaults() : MenuMasks::parse(masksText);
    m_commands.reset();
    m_edit = std::make_unique<quillpad::edit::MessageEdit>(&m_icons);
    m_commands = std::make_unique<CodeCommands>(
        *m_edit, CodeCommandServices{m_masks, m_dialogs, &m_options, m_prompter, &m_icons, m_programFolder.path(),
                                     QStringLiteral("Tarselink Message Editor")});
}

void tst_CodeCommands::script(const QByteArray &answers)
{
    for (const QByteArray &answer : answers.split(',')) {
        if (answer.isEmpty())
            continue;
        const QByteArray value = answer.mid(answer.indexOf('=') + 1);
        if (answer.startsWith('#'))
            m_dialogs.colors.enqueue(answer.mid(1).toUInt(nullptr, 16));
        else if (answer.startsWith("date="))
            m_options.date = value.toInt();
        else if (answer.startsWith("hold="))
            m_options.hold = value.toInt();
        else if (answer.startsWith("label="))
            m_options.label = value.at(0);
        else if (answer.startsWith("var="))
            m_options.variable = value;
        else if (answer.startsWith("holds="))
            m_options.holds = OptionDialogs::FrameHolds{value.split(';').at(0).toUInt(), value.split(';').at(1).toUInt()};
        else if (answer.startsWith("file="))
            m_prompter.fileNames.enqueue(existingFile(value));
        else
            m_dialogs.positions.enqueue(LinePosition(std::find(PositionNames.begin(), PositionNames.end(), answer) - PositionNames.begin()));
    }
}

QString tst_CodeCommands::existingFile(QByteArray name)
{
    const QString path = QString::fromLatin1(name.replace('@', m_programFolder.path().toLatin1()));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qWarning("cannot make %s", qPrintable(path));
    return path;
}

void tst_CodeCommands::commandGivesCells_data()
{
    QTest::addColumn<QByteArray>("masks"); // empty: the default masks
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArrayList>("asked");

    const QByteArray noLeftRight = "7FFFF,03FFF,01FFF,001FF,07FFF,001FF"; // attribute bit 9 clear
    const QByteArray fillWithoutAsking = "7FFFF,03FFF,01FFF,0010F,07FFF,001FF"; // bit 8 set, bit 4 clear
    const QByteArray noShadowColour = "7FFFF,03FFF,00FFF,003FF,07FFF,001FF"; // colour bit 12 clear

    // Attribute switches wrap text: the new code before it, the one in force after it.
    QTest::newRow("wide off, selection") << QByteArray() << QByteArray("a[bc]d") << 32834 << QByteArray("") << QByteArray("a{628Wide On}bc{629Wide Off}d") << QByteArrayList();
    QTest::newRow("wide off, selection made backwards") << QByteArray() << QByteArray("a]bc[d") << 32834 << QByteArray("") << QByteArray("a{628Wide On}bc{629Wide Off}d") << QByteArrayList();
    QTest::newRow("wide on, selection") << QByteArray() << QByteArray("{628Wide On}a[bc]d") << 32834 << QByteArray("") << QByteArray("{628Wide On}a{629Wide Off}bc{628Wide On}d") << QByteArrayList();
    QTest::newRow("wide, no selection") << QByteArray() << QByteArray("ab|c") << 32834 << QByteArray("") << QByteArray("ab{628Wide On}c") << QByteArrayList();
    QTest::newRow("wide, selection of pictures only") << QByteArray() << QByteArray("a[{502Color Red}]b") << 32834 << QByteArray("") << QByteArray("a{502Color Red}{628Wide On}b") << QByteArrayList();
    QTest::newRow("flashing over two lines") << QByteArray() << QByteArray("a[b\nc]d") << 32836 << QByteArray("") << QByteArray("a{603Character Flash On}b\nc{604Character Flash Off}d") << QByteArrayList();

    // Character sets and colours restore what was in force.
    QTest::newRow("character set, none before") << QByteArray() << QByteArray("x [word] y") << 32806 << QByteArray("") << QByteArray("x {401Characters 15/16 Row}word{404Characters Seven Row} y") << QByteArrayList();
    QTest::newRow("character set after another") << QByteArray() << QByteArray("{406Characters Five Row}[ab]") << 32811 << QByteArray("") << QByteArray("{406Characters Five Row}{406Characters Five Row}ab{406Characters Five Row}") << QByteArrayList();
    QTest::newRow("colour after an rgb colour") << QByteArray() << QByteArray("{513Color RGB=FF8000}[ab]") << 32820 << QByteArray("") << QByteArray("{513Color RGB=FF8000}{502Color Red}ab{513Color RGB=FF8000}") << QByteArrayList();
    QTest::newRow("autocolor") << QByteArray() << QByteArray("a|") << 32831 << QByteArray("") << QByteArray("a{501Color AutoColor}") << QByteArrayList();
    QTest::newRow("rgb, selection") << QByteArray() << QByteArray("[ab]") << 32832 << QByteArray("#00FF00") << QByteArray("{513Color RGB=00FF00}ab{501Color AutoColor}") << QByteArrayList{"colour"};
    QTest::newRow("rgb cancelled") << QByteArray() << QByteArray("[ab]") << 32832 << QByteArray("") << QByteArray("ab") << QByteArrayList{"colour"};

    // Normal switches off what is on, in its own order.
    QTest::newRow("normal") << QByteArray() << QByteArray("{643Shadow On}{603Character Flash On}{628Wide On}{609Fixed Width On}x|") << 32833 << QByteArray()
                            << QByteArray("{643Shadow On}{603Character Flash On}{628Wide On}{609Fixed Width On}x{629Wide Off}{604Character Flash Off}{610Fixed Width Off}{644Shadow Off}") << QByteArrayList();
    QTest::newRow("normal, nothing on") << QByteArray() << QByteArray("{629Wide Off}x|") << 32833 << QByteArray("") << QByteArray("{629Wide Off}x") << QByteArrayList();

    // Shadow asks for its colour only when colour bit 12 is set and it is switched on.
    QTest::newRow("shadow on with colour") << QByteArray() << QByteArray("[ab]") << 32840 << QByteArray("#112233") << QByteArray("{643Shadow On=112233}ab{644Shadow Off}") << QByteArrayList{"colour"};
    QTest::newRow("shadow colour cancelled") << QByteArray() << QByteArray("[ab]") << 32840 << QByteArray("") << QByteArray("ab") << QByteArrayList{"colour"};
    QTest::newRow("shadow on without bit 12") << noShadowColour << QByteArray("[ab]") << 32840 << QByteArray("") << QByteArray("{643Shadow On}ab{644Shadow Off}") << QByteArrayList();
    QTest::newRow("shadow off") << QByteArray() << QByteArray("{643Shadow On=112233}[ab]") << 32840 << QByteArray("") << QByteArray("{643Shadow On=112233}{644Shadow Off}ab{643Shadow On}") << QByteArrayList();

    // Modes and animations: the position asked, the code and a paragraph break.
    QTest::newRow("flash at top") << QByteArray() << QByteArray("ab|") << 32777 << QByteArray("Top") << QByteArray("ab{007Top Flash}\n") << QByteArrayList{"Flash LR"};
    QTest::newRow("flash at left") << QByteArray() << QByteArray("ab|") << 32777 << QByteArray("Left") << QByteArray("ab{803Left Flash}\n") << QByteArrayList{"Flash LR"};
    QTest::newRow("flash cancelled") << QByteArray() << QByteArray("ab|") << 32777 << QByteArray("") << QByteArray("ab") << QByteArrayList{"Flash LR"};
    QTest::newRow("flash, bit 8 without bit 4") << fillWithoutAsking << QByteArray("ab|") << 32777 << QByteArray("") << QByteArray("ab{005Fill Flash}\n") << QByteArrayList();
    QTest::newRow("flash without bit 9") << noLeftRight << QByteArray("|") << 32777 << QByteArray("Bottom") << QByteArray("{008Bottom Flash}\n") << QByteArrayList{"Flash"};
    QTest::newRow("rotate condensed") << QByteArray() << QByteArray("|") << 32787 << QByteArray("Fill") << QByteArray("{105Fill Condensed Rotate}\n") << QByteArrayList{"Condensed Rotate LR"};
    QTest::newRow("clock at right") << QByteArray() << QByteArray("|") << 32803 << QByteArray("Right") << QByteArray("{860Right Clock}\n") << QByteArrayList{"Clock LR"};
    QTest::newRow("mode inside a line") << QByteArray() << QByteArray("a|b") << 32776 << QByteArray("Middle") << QByteArray("a{002Middle Automode}\nb") << QByteArrayList{"Automode LR"};
    QTest::newRow("scroll without bit 9") << noLeftRight << QByteArray("|") << 32788 << QByteArray("") << QByteArray("{104Scroll}\n") << QByteArrayList();
    QTest::newRow("scroll at default") << QByteArray() << QByteArray("|") << 32788 << QByteArray("Fill") << QByteArray("{104Scroll}\n") << QByteArrayList{"Scroll LR scroll"};
    QTest::newRow("scroll at left") << QByteArray() << QByteArray("|") << 32788 << QByteArray("Left") << QByteArray("{851Left Scroll}\n") << QByteArrayList{"Scroll LR scroll"};
    QTest::newRow("scroll cancelled") << QByteArray() << QByteArray("|") << 32788 << QByteArray("") << QByteArray("") << QByteArrayList{"Scroll LR scroll"};
    QTest::newRow("scroll, bit 8 without bit 4") << QByteArray("7FFFF,03FFF,01FFF,0030F,07FFF,001FF") << QByteArray("|") << 32788 << QByteArray("") << QByteArray("{104Scroll}\n") << QByteArrayList();
    QTest::newRow("cherry bomb at bottom") << QByteArray() << QByteArray("|") << 32854 << QByteArray("Bottom") << QByteArray("{304Bottom Cherry Bomb}\n") << QByteArrayList{"Cherry Bomb"};
    QTest::newRow("welcome, bit 8 without bit 4") << fillWithoutAsking << QByteArray("|") << 32862 << QByteArray("") << QByteArray("{333Fill Welcome}\n") << QByteArrayList();

    // Options: one code each, some after a dialog or a file choice.
    QTest::newRow("time over a selection") << QByteArray() << QByteArray("[ab]") << 32841 << QByteArray("") << QByteArray("ab{611Time}") << QByteArrayList();
    QTest::newRow("new line") << QByteArray() << QByteArray("a|b") << 32852 << QByteArray("") << QByteArray("a{622New Line}\nb") << QByteArrayList();
    QTest::newRow("new page") << QByteArray() << QByteArray("a|") << 32853 << QByteArray("") << QByteArray("a{623New Page}\n") << QByteArrayList();
    QTest::newRow("counter 3") << QByteArray() << QByteArray("|") << 32868 << QByteArray("") << QByteArray("{453Counter 3}") << QByteArrayList();
    QTest::newRow("speed 5") << QByteArray() << QByteArray("|") << 32849 << QByteArray("") << QByteArray("{618Speed 5}") << QByteArrayList();
    QTest::newRow("date") << QByteArray() << QByteArray("|") << 32842 << QByteArray("date=8") << QByteArray("{638Date:  MMMM DD, YYYY}") << QByteArrayList();
    QTest::newRow("custom speed") << QByteArray() << QByteArray("|") << 32851 << QByteArray("hold=5") << QByteArray("{32773Hold Time (s):   0.5}") << QByteArrayList();
    QTest::newRow("string") << QByteArray() << QByteArray("|") << 32863 << QByteArray("label=B") << QByteArray("{624String B}") << QByteArrayList();
    QTest::newRow("variable") << QByteArray() << QByteArray("|") << 32865 << QByteArray("var=Score") << QByteArray("{640Variable Score}") << QByteArrayList();
    QTest::newRow("graphic") << QByteArray() << QByteArray("|") << 32871 << QByteArray("file=@/logo.bmp") << QByteArray("{626@/logo.bmp}") << QByteArrayList();
    QTest::newRow("graphic cancelled") << QByteArray() << QByteArray("x|") << 32871 << QByteArray("") << QByteArray("x") << QByteArrayList();
    QTest::newRow("flick") << QByteArray() << QByteArray("|") << 32872 << QByteArray("file=@/f1.bmp,holds=3;20") << QByteArray("{625@/f1.bmp,3,20}") << QByteArrayList();
    QTest::newRow("gif") << QByteArray() << QByteArray("|") << 32873 << QByteArray("file=@/a.gif") << QByteArray("{642@/a.gif}") << QByteArrayList();
    QTest::newRow("message") << QByteArray() << QByteArray("|") << 32874 << QByteArray("file=@/b.msw") << QByteArray("{627@/b.msw}") << QByteArrayList();

    // A command its mask leaves out does nothing.
    QTest::newRow("wide not in the masks") << QByteArray("7FFFF,03FFF,01FFF,0,07FFF,001FF") << QByteArray("[ab]") << 32834 << QByteArray("") << QByteArray("ab") << QByteArrayList();
}

void tst_CodeCommands::commandGivesCells()
{
    QFETCH(QByteArray, masks);
    QFETCH(QByteArray, before);
    QFETCH(int, command);
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, after);
    QFETCH(QByteArrayList, asked);

    build(masks);
    script(answers);
    notation::load(*m_edit, before);
    m_commands->run(command);
    QCOMPARE(notation::text(*m_edit), after.replace('@', m_programFolder.path().toLatin1()));
    QCOMPARE(m_dialogs.asked, asked);
    QVERIFY(m_prompter.messages.isEmpty());
}

void tst_CodeCommands::eachCommandIsOneUndoStep_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("answers");

    QTest::newRow("attribute toggle") << QByteArray("a[bc]d") << 32834 << QByteArray("");
    QTest::newRow("character set over two lines") << QByteArray("[a\nb]") << 32808 << QByteArray("");
    QTest::newRow("shadow with colour") << QByteArray("[ab]") << 32840 << QByteArray("#FF0000");
    QTest::newRow("normal") << QByteArray("{628Wide On}{605Double High On}x|") << 32833 << QByteArray("");
    QTest::newRow("mode and its paragraph break") << QByteArray("a|b") << 32778 << QByteArray("Top");
    QTest::newRow("new page") << QByteArray("a|b") << 32853 << QByteArray("");
}

void tst_CodeCommands::eachCommandIsOneUndoStep()
{
    QFETCH(QByteArray, before);
    QFETCH(int, command);
    QFETCH(QByteArray, answers);

    script(answers);
    notation::load(*m_edit, before);
    m_commands->run(command);
    QVERIFY(notation::text(*m_edit) != withoutMarks(before));
    m_edit->undo();
    QCOMPARE(notation::text(*m_edit), withoutMarks(before));
}

void tst_CodeCommands::everyCodeCommandIsDisabledWhileCodesAreHidden()
{
    QVERIFY(!m_commands->state(CommandIds::TickerSymbol).enabled); // no kelt.ini
    QFile kelt(QDir(m_programFolder.path()).filePath(QStringLiteral("kelt.ini")));
    QVERIFY(kelt.open(QIODevice::WriteOnly));
    kelt.close();
    notation::load(*m_edit, "a[bc]d");
    const int first = CommandIds::SpellCheck, last = CommandIds::MessageCall;
    for (int id = first; id <= last; ++id) {
        if (id != 32774 && id != 32775) // Customize and Set Password are not code commands
            QVERIFY2(m_commands->state(id).enabled, qPrintable(QString::number(id)));
    }
    QVERIFY(m_commands->state(CommandIds::ViewCodes).checked);

    QSignalSpy shown(m_commands.get(), &CodeCommands::codesShownChanged);
    m_commands->run(CommandIds::ViewCodes);
    QCOMPARE(shown.takeFirst().at(0).toBool(), false);
    QVERIFY(!m_edit->picturesShown());
    for (int id = first; id <= last; ++id) {
        if (id != CommandIds::ViewCodes)
            QVERIFY2(!m_commands->state(id).enabled, qPrintable(QString::number(id)));
    }
    QCOMPARE(m_commands->state(CommandIds::ViewCodes), (CommandState{true, false}));
    m_commands->run(CommandIds::Wide);
    m_commands->run(CommandIds::Time);
    QCOMPARE(notation::text(*m_edit), QByteArray("abcd"));

    m_commands->run(CommandIds::ViewCodes);
    QVERIFY(m_edit->picturesShown());
    QVERIFY(m_commands->state(CommandIds::Time).enabled);
}

void tst_CodeCommands::checkMarksFollowTheCodesInForce()
{
    notation::load(*m_edit, "{402Characters 15/16 Row Fancy}{628Wide On}{513Color RGB=FF0000}a[b]");
    m_commands->scanCodeState();
    QVERIFY(m_commands->state(CommandIds::FirstCharacterSet + 1).checked);
    QVERIFY(!m_commands->state(CommandIds::FirstCharacterSet + 3).checked);
    QVERIFY(m_commands->state(CommandIds::RgbColor).checked);
    QVERIFY(!m_commands->state(32831).checked); // AutoColor
    QVERIFY(m_commands->state(CommandIds::Wide).checked);
    QVERIFY(!m_commands->state(CommandIds::Shadow).checked);
    QVERIFY(!m_commands->state(CommandIds::Normal).checked);
    QVERIFY(!m_commands->state(CommandIds::Time).checked);

    notation::load(*m_edit, "a|{628Wide On}");
    m_commands->scanCodeState();
    QVERIFY(m_commands->state(CommandIds::Normal).checked);
    QVERIFY(m_commands->state(CommandIds::FirstCharacterSet + 3).checked); // 404 when none is found
}

void tst_CodeCommands::dataStringLength_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("refusal"); // empty: inserted

    const QString tooLong = quillpad::edit::describe(quillpad::edit::EditRefusal::DataStringTooLong);
    QTest::newRow("graphic, 263") << 32871 << 263 << QString();
    QTest::newRow("graphic, 264") << 32871 << 264 << OptionCommands::pathTooLongText();
    QTest::newRow("message, 264") << 32874 << 264 << OptionCommands::pathTooLongText();
    QTest::newRow("variable, 263") << 32865 << 263 << QString();
    QTest::newRow("variable, 264") << 32865 << 264 << tooLong;
}

void tst_CodeCommands::dataStringLength()
{
    QFETCH(int, command);
    QFETCH(int, length);
    QFETCH(QString, refusal);

    const bool isVariable = command == CommandIds::Variable;
    const int prefix = isVariable ? int(qstrlen("640Variable ")) : 3;
    const QByteArray folder = isVariable ? QByteArray() : QByteArray("@/");
    const QByteArray value = folder + QByteArray(length - prefix - (isVariable ? 0 : m_programFolder.path().size() + 1), 'p');
    script((isVariable ? "var=" : "file=") + value);
    notation::load(*m_edit, "x|");
    m_commands->run(command);

    if (refusal.isEmpty()) {
        QCOMPARE(m_edit->line(0).cells.size(), 2);
        QCOMPARE(m_edit->line(0).cells.at(1).dataString.size(), length);
        QVERIFY(m_prompter.messages.isEmpty());
    } else {
        QCOMPARE(notation::text(*m_edit), QByteArray("x"));
        QCOMPARE(m_prompter.messages.size(), 1);
        QCOMPARE(m_prompter.messages.at(0).text, refusal);
        QCOMPARE(m_prompter.messages.at(0).icon, platform::Prompter::Icon::Exclamation);
    }
}

void tst_CodeCommands::pictureLimitRefusesBothCodesOfAToggle_data()
{
    QTest::addColumn<int>("distinctBefore");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("added");

    QTest::newRow("both fit") << 252 << QByteArray("[ab]") << 2;
    QTest::newRow("only one fits: neither goes in") << 253 << QByteArray("[ab]") << 0;
    QTest::newRow("one code, one fits") << 253 << QByteArray("ab|") << 1;
    QTest::newRow("none fits") << 254 << QByteArray("ab|") << 0;
}

void tst_CodeCommands::pictureLimitRefusesBothCodesOfAToggle()
{
    QFETCH(int, distinctBefore);
    QFETCH(QByteArray, text);
    QFETCH(int, added);

    QByteArray before;
    for (int i = 0; i < distinctBefore; ++i)
        before += "{640Variable v" + QByteArray::number(i) + '}';
    notation::load(*m_edit, before + '\n' + text);
    m_commands->run(CommandIds::Wide);

    QCOMPARE(m_edit->distinctPictureCount(), distinctBefore + added);
    QCOMPARE(m_prompter.messages.size(), added == 0 ? 1 : 0);
    if (added == 0) {
        QCOMPARE(notation::text(*m_edit), before + '\n' + withoutMarks(text));
        QCOMPARE(m_prompter.messages.at(0).text, quillpad::edit::describe(quillpad::edit::EditRefusal::TooManyPictures));
    }
}

void tst_CodeCommands::insertingLeavesTheClipboardAlone()
{
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    script("Top");
    notation::load(*m_edit, "a[bc]d");
    m_commands->run(CommandIds::Wide);
    m_commands->run(32777);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
}

void tst_CodeCommands::acceleratorsWinOverTheTextControl()
{
    // F11 is a key the text control leaves alone anyway.
    const QList<QKeyCombination> kept = quillpad::edit::MessageEdit::defaultApplicationKeys();
    for (const CodeCommandKey &key : codeCommandKeys()) {
        QVERIFY(CodeCommands::handles(key.commandId));
        QVERIFY2(key.key.key() == Qt::Key_F11 || kept.contains(key.key), qPrintable(QString::number(key.commandId)));
    }
}

QTEST_MAIN(tst_CodeCommands)
#include "tst_CodeCommands.moc"
