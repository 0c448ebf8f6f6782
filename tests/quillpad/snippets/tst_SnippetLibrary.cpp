#include "quillpad/snippets/SnippetLibrary.h"

#include "quillpad/edit/MessageEdit.h"
#include "quillpad/edit/cells/EditRefusal.h"
#include "quillpad/icons/IconLibrary.h"
#include "quillpad/snippets/SnippetInserter.h"
#include "suite/message/MswFile.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillpad::snippets;
using quillpad::edit::EditRefusal;
using quillpad::edit::LineColumn;
using quillpad::edit::MessageEdit;
using suite::message::Message;
using suite::message::MessageCell;
using suite::message::MessageLine;

namespace {

const QString Title = QStringLiteral("Tarselink Message Editor");
const QByteArray Wide = "628Wide On";

// A line of characters and pictures: each '@' of `text` the next picture of `pictures`.
MessageLine lineOf(const QByteArray &text, const QList<QByteArray> &pictures = {}, bool endsParagraph = true)
{
    MessageLine line;
    line.endsParagraph = endsParagraph;
    qsizetype next = 0;
    for (char byte : text)
        line.cells.append(byte == '@' ? MessageCell::picture(pictures.at(next++)) : MessageCell::character(quint8(byte)));
    return line;
}

Message messageOf(const QList<MessageLine> &lines)
{
    Message message;
    message.lines = lines;
    return message;
}

void select(MessageEdit &edit, LineColumn anchor, LineColumn position)
{
    edit.setCaretPosition(anchor);
    QTextCursor cursor = edit.textCursor();
    edit.setCaretPosition(position);
    cursor.setPosition(edit.textCursor().position(), QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

} // namespace

class tst_SnippetLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captureWritesTheSelection_data();
    void captureWritesTheSelection();
    void insertsAtTheCaretAsOneUndoStep();
    void capturedLinesInsertAsTheyWere();
    void aParagraphBreakAloneStartsALine();
    void refusedSnippetsInsertNothing_data();
    void refusedSnippetsInsertNothing();
    void the255thDistinctPictureRefusesTheSnippet();
    void aCodeWithoutPictureIsLeftOut();
    void knowsWhichSnippetsAreFilled();
    void aFailedCaptureKeepsTheOldSnippet();

private:
    void writeFile(int number, const QByteArray &bytes);
    QByteArray fileBytes(int number) const;

    quillpad::icons::IconLibrary m_icons;
    QTemporaryDir *m_folder = nullptr;
    fixtures::ScriptedPrompter *m_prompter = nullptr;
    SnippetLibrary *m_library = nullptr;
    MessageEdit *m_edit = nullptr;
};

void tst_SnippetLibrary::initTestCase()
{
    QVERIFY(m_icons.load(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin")),
                         quillpad::icons::IconStyle::Pictures));
}

void tst_SnippetLibrary::init()
{
    m_folder = new QTemporaryDir;
    m_prompter = new fixtures::ScriptedPrompter;
    m_library = new SnippetLibrary(m_folder->path(), &m_icons, *m_prompter, Title);
    m_edit = new MessageEdit(&m_icons);
}

void tst_SnippetLibrary::cleanup()
{
    delete m_edit;
    delete m_library;
    delete m_prompter;
    delete m_folder;
}

void tst_SnippetLibrary::writeFile(int number, const QByteArray &bytes)
{
    QFile file(m_library->path(number));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray tst_SnippetLibrary::fileBytes(int number) const
{
    QFile file(m_library->path(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_SnippetLibrary::captureWritesTheSelection_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<LineColumn>("anchor");
    QTest::addColumn<LineColumn>("position");
    QTest::addColumn<QByteArray>("bytes");

    const Message wide = messageOf({lineOf("xA@By", {Wide})});
    QTest::newRow("letter, picture, letter") << wide << LineColumn{0, 1} << LineColumn{0, 4}
                                             << QByteArray("A\x1B\x0A" "628Wide OnB");
    QTest::newRow("selected backwards") << wide << LineColumn{0, 4} << LineColumn{0, 1}
                                        << QByteArray("A\x1B\x0A" "628Wide OnB");
    const Message lines = messageOf({lineOf("abc"), lineOf("@de", {"611Time"}), lineOf("fgh")});
    QTest::newRow("over three lines") << lines << LineColumn{0, 1} << LineColumn{2, 2}
                                      << QByteArray("bc\xB6\x1B\x07" "611Timede\xB6" "fg");
    QTest::newRow("to the start of the next line") << lines << LineColumn{0, 0} << LineColumn{1, 0}
                                                   << QByteArray("abc\xB6");
    QTest::newRow("to the end of the text") << lines << LineColumn{0, 2} << LineColumn{0, 3} << QByteArray("c");
    const Message wrapped = messageOf({lineOf("ab", {}, false), lineOf("cd")});
    QTest::newRow("a line that goes on in its paragraph") << wrapped << LineColumn{0, 0} << LineColumn{1, 2}
                                                          << QByteArray("abcd");
}

void tst_SnippetLibrary::captureWritesTheSelection()
{
    QFETCH(Message, message);
    QFETCH(LineColumn, anchor);
    QFETCH(LineColumn, position);
    QFETCH(QByteArray, bytes);

    m_edit->setMessage(message);
    select(*m_edit, anchor, position);
    QVERIFY(m_library->capture(2, *m_edit));
    QCOMPARE(fileBytes(2), bytes);
    QVERIFY(m_prompter->messages.isEmpty());
}

void tst_SnippetLibrary::insertsAtTheCaretAsOneUndoStep()
{
    writeFile(4, QByteArray("A\x1B\x0A" "628Wide OnB"));
    const Message before = messageOf({lineOf("xy")});
    m_edit->setMessage(before);
    m_edit->setCaretPosition({0, 1});

    QVERIFY(m_library->insert(4, *m_edit));
    QCOMPARE(m_edit->message().lines, messageOf({lineOf("xA@By", {Wide})}).lines);
    QCOMPARE(m_edit->caretPosition(), (LineColumn{0, 4}));
    QVERIFY(m_prompter->messages.isEmpty());

    m_edit->undo();
    QCOMPARE(m_edit->message().lines, before.lines);
    QVERIFY(!m_edit->document()->isUndoAvailable());
}

void tst_SnippetLibrary::capturedLinesInsertAsTheyWere()
{
    const QList<MessageLine> lines{lineOf("ab@", {"005Fill Flash"}), lineOf("@cd", {"611Time"})};
    m_edit->setMessage(messageOf(lines));
    select(*m_edit, {0, 0}, {1, 3});
    QVERIFY(m_library->capture(1, *m_edit));

    m_edit->setMessage(messageOf({lineOf("[]")}));
    m_edit->setCaretPosition({0, 1});
    QVERIFY(m_library->insert(1, *m_edit));
    QCOMPARE(m_edit->message().lines,
             (QList<MessageLine>{lineOf("[ab@", {"005Fill Flash"}), lineOf("@cd]", {"611Time"})}));
    QCOMPARE(m_edit->caretPosition(), (LineColumn{1, 3}));
}

void tst_SnippetLibrary::aParagraphBreakAloneStartsALine()
{
    writeFile(5, "\xB6");
    m_edit->setMessage(messageOf({lineOf("ab")}));
    m_edit->setCaretPosition({0, 1});
    QVERIFY(m_library->insert(5, *m_edit));
    QCOMPARE(m_edit->message().lines, (QList<MessageLine>{lineOf("a"), lineOf("b")}));
}

void tst_SnippetLibrary::refusedSnippetsInsertNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<QString>("told");     // a part of the message

    QTest::newRow("no file") << QByteArray() << QStringLiteral("snippet.3");
    QTest::newRow("cut short") << QByteArray("A\x1B\x0A" "628Wi") << QStringLiteral("ends in the middle of a code");
    QTest::newRow("data string too long")
        << QByteArray("A\x1A\x08\x01", 4) + "627" + QByteArray(261, 'x')
        << quillpad::edit::describe(EditRefusal::DataStringTooLong);
    QTest::newRow("data string with a NUL") << QByteArray("A\x1B\x04" "61\x00" "1", 7)
                                            << quillpad::edit::describe(EditRefusal::BadDataString);
    QTest::newRow("empty data string") << QByteArray("A\x1B\x00" "B", 4)
                                       << quillpad::edit::describe(EditRefusal::BadDataString);
}

void tst_SnippetLibrary::refusedSnippetsInsertNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);

    if (!bytes.isEmpty())
        writeFile(3, bytes);
    const Message before = messageOf({lineOf("xy")});
    m_edit->setMessage(before);
    QVERIFY(!m_library->insert(3, *m_edit));
    QCOMPARE(m_edit->message().lines, before.lines);
    QVERIFY(!m_edit->isModified());
    QCOMPARE(m_prompter->messages.size(), 1);
    QVERIFY2(m_prompter->messages[0].text.contains(told), qPrintable(m_prompter->messages[0].text));
    QCOMPARE(m_prompter->messages[0].title, Title);
    if (!bytes.isEmpty())
        QCOMPARE(fileBytes(3), bytes);
}

void tst_SnippetLibrary::the255thDistinctPictureRefusesTheSnippet()
{
    QList<QByteArray> pictures;
    for (int i = 0; i < suite::message::MaxPictureEntries; ++i)
        pictures.append("627file" + QByteArray::number(i));
    const Message full = messageOf({lineOf(QByteArray(pictures.size(), '@'), pictures)});
    m_edit->setMessage(full);
    m_edit->setCaretPosition({0, 0});

    writeFile(1, QByteArray("A\x1B\x0A" "627another"));
    QVERIFY(!m_library->insert(1, *m_edit));
    QCOMPARE(m_edit->message().lines, full.lines);
    QCOMPARE(m_prompter->messages.size(), 1);
    QCOMPARE(m_prompter->messages[0].text, quillpad::edit::describe(EditRefusal::TooManyPictures));

    // A picture the message holds already is no new one.
    writeFile(2, QByteArray("A\x1B\x09" "627file17"));
    QVERIFY(m_library->insert(2, *m_edit));
    QCOMPARE(m_edit->distinctPictureCount(), suite::message::MaxPictureEntries);
    QCOMPARE(m_edit->lineContent(0).text.left(2), QByteArray("A "));
}

void tst_SnippetLibrary::aCodeWithoutPictureIsLeftOut()
{
    writeFile(1, QByteArray("A\x1B\x0A" "999Nothing\x1B\x07" "611TimeB"));
    m_edit->setMessage(messageOf({lineOf("")}));
    QVERIFY(m_library->insert(1, *m_edit));
    QCOMPARE(m_edit->message().lines, messageOf({lineOf("A@B", {"611Time"})}).lines);
    QCOMPARE(m_prompter->messages.size(), 1);
    QCOMPARE(m_prompter->messages[0].text, QStringLiteral("Failed to load bitmap."));
}

void tst_SnippetLibrary::knowsWhichSnippetsAreFilled()
{
    writeFile(1, "a");
    writeFile(3, "");
    QVERIFY(m_library->exists(3));
    QVERIFY(!m_library->exists(2));
    QVERIFY(!m_library->exists(6));
    QCOMPARE(m_library->filled(), (std::array<bool, 5>{true, false, true, false, false}));
}

void tst_SnippetLibrary::aFailedCaptureKeepsTheOldSnippet()
{
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("snippet.2")));
    m_edit->setMessage(messageOf({lineOf("abc")}));
    select(*m_edit, {0, 0}, {0, 2});
    QVERIFY(!m_library->capture(2, *m_edit));
    QCOMPARE(m_prompter->messages.size(), 1);
    QVERIFY(m_prompter->messages[0].text.startsWith(QDir::toNativeSeparators(m_library->path(2))));
    QVERIFY(QFileInfo(m_library->path(2)).isDir());
}

QTEST_MAIN(tst_SnippetLibrary)
#include "tst_SnippetLibrary.moc"
