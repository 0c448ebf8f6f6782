#include "quillpad/edit/MessageEdit.h"
#include "quillpad/icons/IconLibrary.h"
#include "suite/message/MswFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTest>

using namespace quillpad::edit;
using suite::message::Message;
using suite::message::MessageCell;
using suite::message::MessageLine;

namespace {

MessageCell pic(const QByteArray &dataString)
{
    return MessageCell::picture(dataString);
}

// A line of characters and pictures: each byte of `text` a character, each '@' the next
// picture of `pictures`.
MessageLine lineOf(const QByteArray &text, const QList<QByteArray> &pictures = {}, bool endsParagraph = true)
{
    MessageLine line;
    line.endsParagraph = endsParagraph;
    qsizetype next = 0;
    for (char byte : text)
        line.cells.append(byte == '@' ? pic(pictures.at(next++)) : MessageCell::character(quint8(byte)));
    return line;
}

Message messageOf(const QList<MessageLine> &lines)
{
    Message message;
    message.lines = lines;
    return message;
}

QByteArray textOf(const MessageEdit &edit, int line)
{
    return edit.lineContent(line).text;
}

} // namespace

class tst_MessageEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyAndPasteKeepDataStrings();
    void cutAndPasteKeepDataStrings();
    void insertingAPictureLeavesTheClipboard();
    void groupedCommandUndoesAsOne();
    void typingAfterAPictureIsPlainText();
    void findNeverMatchesAPicture_data();
    void findNeverMatchesAPicture();
    void replaceAllIsOneUndoStep();
    void replaceNextReplacesOnlyAMatchingSelection();
    void dataStringLength_data();
    void dataStringLength();
    void the255thDistinctPictureIsRefused();
    void pastedOutsideText_data();
    void pastedOutsideText();
    void typedParagraphMarkIsRefused();
    void enterAlwaysEndsAParagraph();
    void messageRoundTrip();
    void savedFileReopensTheSame();
    void lineContentAndCaret();
    void hiddenCodesTakeNoRoom();
    void overwriteModeTypesOver();
    void applicationKeysReachTheApplication();
    void oneLineMessagePrintsOnOnePage();
    void tabsStopAtTheTabWidth_data();
    void tabsStopAtTheTabWidth();

private:
    quillpad::icons::IconLibrary m_icons;
    MessageEdit *m_edit = nullptr;
};

void tst_MessageEdit::initTestCase()
{
    QVERIFY(m_icons.load(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin")),
                         quillpad::icons::IconStyle::Pictures));
}

void tst_MessageEdit::init()
{
    m_edit = new MessageEdit(&m_icons);
    m_edit->resize(400, 300);
    QApplication::clipboard()->clear();
}

void tst_MessageEdit::cleanup()
{
    delete m_edit;
    m_edit = nullptr;
}

void tst_MessageEdit::copyAndPasteKeepDataStrings()
{
    const QByteArray flash = "005Fill Flash";
    const QByteArray red = "502Color Red";
    m_edit->setMessage(messageOf({lineOf("A@B", {flash}), lineOf("@C", {red})}));
    QVERIFY(!m_edit->isCommandAvailable(EditCommand::Copy));
    QVERIFY(!m_edit->isCommandAvailable(EditCommand::Paste));
    m_edit->selectAll();
    QVERIFY(m_edit->isCommandAvailable(EditCommand::Copy));
    m_edit->copy();
    QVERIFY(m_edit->isCommandAvailable(EditCommand::Paste));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("AB\nC"));
    m_edit->setCaretPosition({1, 2});
    m_edit->paste();
    QCOMPARE(m_edit->message().lines,
             QList<MessageLine>({lineOf("A@B", {flash}), lineOf("@CA@B", {red, flash}), lineOf("@C", {red})}));
}

void tst_MessageEdit::cutAndPasteKeepDataStrings()
{
    const QByteArray wide = "628Wide On";
    m_edit->setMessage(messageOf({lineOf("x@y", {wide})}));
    m_edit->setAbsoluteCaretPosition(1);
    m_edit->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
    m_edit->cut();
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("xy")}));
    m_edit->setAbsoluteCaretPosition(2);
    m_edit->paste();
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("xy@", {wide})}));
}

void tst_MessageEdit::insertingAPictureLeavesTheClipboard()
{
    QApplication::clipboard()->setText(QStringLiteral("the user's text"));
    QCOMPARE(m_edit->insertPicture("611Time"), EditRefusal::None);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's text"));
    QCOMPARE(m_edit->caretPosition(), (LineColumn{0, 1}));
    QCOMPARE(m_edit->insertPicture("612Fahrenheit Temperature", CaretPlacement::Before), EditRefusal::None);
    QCOMPARE(m_edit->caretPosition(), (LineColumn{0, 1}));
}

void tst_MessageEdit::groupedCommandUndoesAsOne()
{
    m_edit->setMessage(messageOf({lineOf("word")}));
    m_edit->setAbsoluteCaretPosition(4);
    m_edit->insertText("!");
    {
        // A toggle around a selection: its two codes and what lies between.
        MessageEdit::UndoGroup group(*m_edit);
        m_edit->setAbsoluteCaretPosition(0);
        QCOMPARE(m_edit->insertPicture("628Wide On"), EditRefusal::None);
        m_edit->setAbsoluteCaretPosition(5);
        QCOMPARE(m_edit->insertPicture("629Wide Off"), EditRefusal::None);
    }
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("@word@!", {"628Wide On", "629Wide Off"})}));
    m_edit->undo();
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("word!")}));
    m_edit->undo();
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("word")}));
    m_edit->redo();
    m_edit->redo();
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("@word@!", {"628Wide On", "629Wide Off"})}));
}

void tst_MessageEdit::typingAfterAPictureIsPlainText()
{
    QCOMPARE(m_edit->insertPicture("503Color Green"), EditRefusal::None);
    QTest::keyClicks(m_edit, QStringLiteral("go"));
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("@go", {"503Color Green"})}));
    QCOMPARE(m_edit->distinctPictureCount(), 1);
}

void tst_MessageEdit::findNeverMatchesAPicture_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("foundAt"); // -1: nothing found
    // The line: "A", a picture of Flash, "B Fill Flash"; picture at 1.
    QTest::newRow("the picture's words match the text after it") << QStringLiteral("Fill Flash") << 4;
    QTest::newRow("text around the picture is not joined") << QStringLiteral("AB") << -1;
    QTest::newRow("the object character") << QString(QChar::ObjectReplacementCharacter) << -1;
    QTest::newRow("a question mark") << QStringLiteral("?") << -1;
    QTest::newRow("text after the picture") << QStringLiteral("B") << 2;
}

void tst_MessageEdit::findNeverMatchesAPicture()
{
    QFETCH(QString, needle);
    QFETCH(int, foundAt);
    m_edit->setMessage(messageOf({lineOf("A@B Fill Flash", {"005Fill Flash"})}));
    QCOMPARE(m_edit->findText(needle), foundAt >= 0);
    if (foundAt >= 0) {
        QCOMPARE(m_edit->textCursor().selectionStart(), foundAt);
        QCOMPARE(m_edit->textCursor().selectedText(), needle);
    }
}

void tst_MessageEdit::replaceAllIsOneUndoStep()
{
    m_edit->setMessage(messageOf({lineOf("a @ a", {"611Time"}), lineOf("aa")}));
    const ReplaceResult result = m_edit->replaceText(QStringLiteral("a"), QStringLiteral("bab"), ReplaceScope::All);
    QCOMPARE(result.replaced, 4);
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("bab @ bab", {"611Time"}), lineOf("babbab")}));
    m_edit->undo();
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("a @ a", {"611Time"}), lineOf("aa")}));

    QCOMPARE(m_edit->replaceText(QStringLiteral("a"), QStringLiteral("\u00B6"), ReplaceScope::All).refusal,
             EditRefusal::ParagraphMark);
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("a @ a", {"611Time"}), lineOf("aa")}));
}

void tst_MessageEdit::replaceNextReplacesOnlyAMatchingSelection()
{
    m_edit->setMessage(messageOf({lineOf("a b a")}));
    // Nothing selected: the first match is only selected.
    QCOMPARE(m_edit->replaceText(QStringLiteral("a"), QStringLiteral("c"), ReplaceScope::Next).replaced, 0);
    QCOMPARE(m_edit->textCursor().selectionStart(), 0);
    QCOMPARE(m_edit->replaceText(QStringLiteral("a"), QStringLiteral("c"), ReplaceScope::Next).replaced, 1);
    QCOMPARE(textOf(*m_edit, 0), QByteArray("c b a"));
    QCOMPARE(m_edit->textCursor().selectionStart(), 4);
    QCOMPARE(m_edit->replaceText(QStringLiteral("A"), QStringLiteral("c"), ReplaceScope::Next,
                                 FindOptions{.caseSensitive = true})
                 .replaced,
             0);
    QCOMPARE(textOf(*m_edit, 0), QByteArray("c b a"));
}

void tst_MessageEdit::dataStringLength_data()
{
    QTest::addColumn<QByteArray>("dataString");
    QTest::addColumn<EditRefusal>("refusal");
    QTest::newRow("263 bytes") << "626" + QByteArray(260, 'p') << EditRefusal::None;
    QTest::newRow("264 bytes") << "626" + QByteArray(261, 'p') << EditRefusal::DataStringTooLong;
    QTest::newRow("empty") << QByteArray() << EditRefusal::BadDataString;
    QTest::newRow("with a NUL") << QByteArray("611\0Time", 8) << EditRefusal::BadDataString;
}

void tst_MessageEdit::dataStringLength()
{
    QFETCH(QByteArray, dataString);
    QFETCH(EditRefusal, refusal);
    m_edit->setMessage(messageOf({lineOf("x")}));
    m_edit->setAbsoluteCaretPosition(1);
    QCOMPARE(m_edit->insertPicture(dataString), refusal);
    if (refusal == EditRefusal::None) {
        QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("x@", {dataString})}));
        QCOMPARE(suite::message::writeMessage(m_edit->message()).error, suite::message::MswError::None);
    } else {
        QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("x")}));
        QVERIFY(!m_edit->isModified());
    }
}

void tst_MessageEdit::the255thDistinctPictureIsRefused()
{
    for (int i = 0; i < suite::message::MaxPictureEntries; ++i)
        QCOMPARE(m_edit->insertPicture("624String " + QByteArray::number(i)), EditRefusal::None);
    QCOMPARE(m_edit->distinctPictureCount(), 254);
    QCOMPARE(m_edit->insertPicture("624String new"), EditRefusal::TooManyPictures);
    QCOMPARE(m_edit->insertPicture("624String 7"), EditRefusal::None); // one already there
    QCOMPARE(m_edit->message().lines.first().cells.size(), 255);

    // A paste that would bring a new one is refused whole.
    QSignalSpy refused(m_edit, &MessageEdit::editRefused);
    MessageEdit other(&m_icons);
    other.insertText("ab");
    QCOMPARE(other.insertPicture("624String other"), EditRefusal::None);
    other.selectAll();
    other.copy();
    m_edit->paste();
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().first().value<EditRefusal>(), EditRefusal::TooManyPictures);
    QCOMPARE(m_edit->message().lines.first().cells.size(), 255);
    QCOMPARE(suite::message::writeMessage(m_edit->message()).error, suite::message::MswError::None);
}

void tst_MessageEdit::pastedOutsideText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QList<QByteArray>>("lines"); // empty: refused
    QTest::newRow("code page letters") << QStringLiteral("caf\u00E9 \u20AC5") << QList<QByteArray>{"caf\xE9 \x80" "5"};
    QTest::newRow("characters the code page lacks") << QStringLiteral("snow \u2603 \u0141")
                                                   << QList<QByteArray>{"snow ? ?"};
    QTest::newRow("line ends of any kind") << QStringLiteral("a\r\nb\rc\nd") << QList<QByteArray>{"a", "b", "c", "d"};
    QTest::newRow("soft line break") << QStringLiteral("a\u2028b") << QList<QByteArray>{"a?b"};
    QTest::newRow("paragraph mark") << QStringLiteral("one\u00B6two") << QList<QByteArray>{};
}

void tst_MessageEdit::pastedOutsideText()
{
    QFETCH(QString, pasted);
    QFETCH(QList<QByteArray>, lines);
    QSignalSpy refused(m_edit, &MessageEdit::editRefused);
    QApplication::clipboard()->setText(pasted);
    m_edit->paste();
    QList<MessageLine> expected;
    for (const QByteArray &line : lines)
        expected.append(lineOf(line));
    if (lines.isEmpty()) {
        expected = {lineOf("")};
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().value<EditRefusal>(), EditRefusal::ParagraphMark);
    }
    QCOMPARE(m_edit->message().lines, expected);
}

void tst_MessageEdit::typedParagraphMarkIsRefused()
{
    QSignalSpy refused(m_edit, &MessageEdit::editRefused);
    QTest::keyClicks(m_edit, QStringLiteral("a\u00B6b"));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(textOf(*m_edit, 0), QByteArray("ab"));
}

void tst_MessageEdit::enterAlwaysEndsAParagraph()
{
    // A line read from a file that continues its paragraph keeps doing so after the break.
    m_edit->setMessage(messageOf({lineOf("abcd", {}, false), lineOf("e")}));
    m_edit->setCaretPosition({0, 2});
    QTest::keyClick(m_edit, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("ab"), lineOf("cd", {}, false), lineOf("e")}));
    m_edit->undo();
    QCOMPARE(m_edit->message().lines, QList<MessageLine>({lineOf("abcd", {}, false), lineOf("e")}));
}

void tst_MessageEdit::messageRoundTrip()
{
    Message message = messageOf({
        lineOf("Plain\ttext \x80\x81\xE9\xFF", {}),
        lineOf("@@ @", {"005Fill Flash", "32773Hold Time (s):   0.5", "005Fill Flash"}),
        lineOf("wrapped ", {}, false),
        lineOf("lone\nfeed and \rreturn"),
        lineOf(""),
    });
    message.lines[1].cells[2].byte = 'Z'; // the byte a file's text held at a picture
    message.uninterpretedByte = 7;
    message.plainFormat = QByteArray(333, '\x11');
    message.rest = QByteArray("carried through", 15);
    message.trailer = {1, 2, 3, 4};
    message.tabWidth = 4;
    m_edit->setMessage(message);
    QCOMPARE(m_edit->lineCount(), 5);
    QCOMPARE(m_edit->message(), message);
    QVERIFY(!m_edit->isModified());
    QVERIFY(!m_edit->isCommandAvailable(EditCommand::Undo));
    QCOMPARE(m_edit->tabWidth(), 4);
}

void tst_MessageEdit::savedFileReopensTheSame()
{
    const Message message = messageOf({lineOf("@Hello", {"005Fill Flash"}), lineOf("world @", {"611Time"})});
    const suite::message::MessageWrite file = suite::message::writeMessage(message);
    QVERIFY(!file.bytes.isEmpty());
    const suite::message::MessageRead read = suite::message::readMessage(file.bytes);
    QVERIFY(read.message);
    m_edit->setMessage(*read.message);
    QCOMPARE(suite::message::writeMessage(m_edit->message()).bytes, file.bytes);

    QTest::keyClicks(m_edit, QStringLiteral("x"));
    QVERIFY(m_edit->isModified());
    m_edit->markDocumentSaved();
    QVERIFY(!m_edit->isModified());
}

void tst_MessageEdit::lineContentAndCaret()
{
    const QByteArray wide = "628Wide On";
    const QByteArray red = "502Color Red";
    m_edit->setMessage(messageOf({lineOf("first"), lineOf("AB@C@@", {wide, red, wide})}));
    const LineContent content = m_edit->lineContent(1);
    QCOMPARE(content.text, QByteArray("AB C  "));
    QCOMPARE(content.pictureIds.size(), 6);
    const int wideId = content.pictureIds[2];
    const int redId = content.pictureIds[4];
    QVERIFY(wideId > 0 && redId > 0 && wideId != redId);
    QCOMPARE(content.pictureIds, QList<int>({0, 0, wideId, 0, redId, wideId}));
    QCOMPARE(m_edit->pictureData(wideId), wide);
    QCOMPARE(m_edit->pictureData(redId), red);
    QCOMPARE(m_edit->pictureData(99), QByteArray());
    QCOMPARE(m_edit->lineContent(7).text, QByteArray());

    m_edit->setCaretPosition({1, 3});
    QCOMPARE(m_edit->caretPosition(), (LineColumn{1, 3}));
    QCOMPARE(m_edit->absoluteCaretPosition(), 6 + 3); // "first" and its line break
    m_edit->setAbsoluteCaretPosition(2);
    QCOMPARE(m_edit->caretPosition(), (LineColumn{0, 2}));

    m_edit->setCaretPosition({1, 5});
    m_edit->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    m_edit->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    const std::optional<SelectionEnds> selection = m_edit->selectionEnds();
    QVERIFY(selection);
    QCOMPARE(selection->anchor, (LineColumn{1, 5}));
    QCOMPARE(selection->position, (LineColumn{1, 3}));
    m_edit->clearSelection();
    QVERIFY(!m_edit->selectionEnds());
    QCOMPARE(m_edit->caretPosition(), (LineColumn{1, 3}));
    QTest::keyClicks(m_edit, QStringLiteral("z"));
    QCOMPARE(textOf(*m_edit, 1), QByteArray("AB zC  "));
}

void tst_MessageEdit::hiddenCodesTakeNoRoom()
{
    m_edit->setMessage(messageOf({lineOf("A@B", {"005Fill Flash"})}));
    const auto pictureWidth = [this] {
        QTextCursor before(m_edit->document());
        before.setPosition(1);
        QTextCursor after(m_edit->document());
        after.setPosition(2);
        return m_edit->cursorRect(after).x() - m_edit->cursorRect(before).x();
    };
    QCOMPARE(pictureWidth(), m_icons.image(104).width());
    m_edit->setPicturesShown(false);
    QVERIFY(!m_edit->picturesShown());
    QCOMPARE(pictureWidth(), 0);
    m_edit->setPicturesShown(true);
    QCOMPARE(pictureWidth(), m_icons.image(104).width());
}

void tst_MessageEdit::overwriteModeTypesOver()
{
    QSignalSpy overwrite(m_edit, &MessageEdit::overwriteModeChanged);
    m_edit->setMessage(messageOf({lineOf("abc")}));
    QTest::keyClick(m_edit, Qt::Key_Insert);
    QCOMPARE(overwrite.size(), 1);
    QVERIFY(m_edit->overwriteMode());
    QTest::keyClicks(m_edit, QStringLiteral("XYZW"));
    QCOMPARE(textOf(*m_edit, 0), QByteArray("XYZW"));
    m_edit->undo();
    m_edit->undo();
    m_edit->undo();
    m_edit->undo();
    QCOMPARE(textOf(*m_edit, 0), QByteArray("abc"));
}

void tst_MessageEdit::applicationKeysReachTheApplication()
{
    QWidget window;
    auto *edit = new MessageEdit(&m_icons, &window);
    QAction capture(&window);
    capture.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    capture.setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(&capture);
    QSignalSpy triggered(&capture, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    edit->insertText("text");

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(triggered.size(), 1);
    QVERIFY(!edit->textCursor().hasSelection());
    QTest::keyClick(edit, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(edit->lineCount(), 1);
}

void tst_MessageEdit::oneLineMessagePrintsOnOnePage()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("message.pdf"));
    m_edit->setMessage(messageOf({lineOf("@Welcome to the show@", {"005Fill Flash", "623New Page"})}));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    m_edit->print(&printer);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(pdf.readAll());
    QCOMPARE(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
}

void tst_MessageEdit::tabsStopAtTheTabWidth_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<bool>("fromMessage");
    QTest::addColumn<bool>("widthChangedWithText");
    QTest::newRow("typed into a new message") << QString() << 8 << false << false;
    QTest::newRow("typed after the width changed") << QString() << 3 << false << false;
    QTest::newRow("typed after the face changed") << QStringLiteral("Courier New") << 5 << false << false;
    QTest::newRow("read with the message") << QStringLiteral("Courier New") << 4 << true << false;
    QTest::newRow("changed over the text") << QStringLiteral("Courier New") << 6 << true << true;
}

void tst_MessageEdit::tabsStopAtTheTabWidth()
{
    QFETCH(QString, face);
    QFETCH(int, tabWidth);
    QFETCH(bool, fromMessage);
    QFETCH(bool, widthChangedWithText);
    m_edit->show();
    // An earlier message emptied first: its stops are not the ones the next text takes.
    Message earlier = messageOf({lineOf("\tx")});
    earlier.tabWidth = 2;
    m_edit->setMessage(earlier);
    m_edit->setMessage(messageOf({}));
    if (!face.isEmpty())
        m_edit->setDefaultFont(face, 12);
    if (fromMessage) {
        Message message = messageOf({lineOf("\tx")});
        message.tabWidth = widthChangedWithText ? 8 : tabWidth;
        m_edit->setMessage(message);
        if (widthChangedWithText)
            m_edit->setTabWidth(tabWidth);
    } else {
        m_edit->setTabWidth(tabWidth);
        QTest::keyClicks(m_edit, QStringLiteral("\tx"));
    }
    QCOMPARE(textOf(*m_edit, 0), QByteArray("\tx"));
    const QTextLine line = m_edit->document()->firstBlock().layout()->lineAt(0);
    const qreal space = QFontMetricsF(m_edit->document()->defaultFont()).horizontalAdvance(QLatin1Char(' '));
    QCOMPARE(qRound(line.cursorToX(1) * 64), qRound(tabWidth * space * 64));
}

QTEST_MAIN(tst_MessageEdit)
#include "tst_MessageEdit.moc"
