// The editor's start as a user meets it: the password, the icon library, the command line's
// message, the window placement, Customize's choice and the hand-over of a later start.
#include "QuillpadFixture.h"

#include "quillpad/app/MainFrame.h"
#include "quillpad/app/MessageWindow.h"
#include "tests/quillpad/document/MessageFiles.h"
#include "suite/password/PasswordStore.h"

#include "platform/InstanceKinds.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace quillpad::app;

class tst_QuillpadContext : public QObject {
    Q_OBJECT

private slots:
    void startsWithANewMessage();
    void missingIconLibraryEnds();
    void passwordGate_data();
    void passwordGate();
    void commandLineMessage_data();
    void commandLineMessage();
    void placementIsKeptAcrossStarts();
    void failedStyleChangeKeepsTheOldStyle();
    void customizeTakesSeriesAndTabWidth();
    void handOverOpensItsPath_data();
    void handOverOpensItsPath();
};

void tst_QuillpadContext::startsWithANewMessage()
{
    quillpadtest::StartedEditor editor;
    quillpadtest::ModalAnswerer answerer([](QWidget *modal) { modal->close(); });
    QVERIFY(editor.context.start({}, nullptr));
    QCOMPARE(answerer.shown, 0); // no password is set: nothing is asked
    QCOMPARE(editor.context.frame()->messages().size(), 1);
    QCOMPARE(editor.context.frame()->activeMessage()->document().title(), QStringLiteral("Tarsel1"));
    QVERIFY(editor.context.frame()->isVisible());
}

void tst_QuillpadContext::missingIconLibraryEnds()
{
    QTemporaryDir empty;
    quillpadtest::StartedEditor editor(empty.path());
    QVERIFY(!editor.context.start({}, nullptr));
    QVERIFY(!editor.context.frame());
    QCOMPARE(editor.prompter.messages.size(), 1);
    QCOMPARE(editor.prompter.messages.first().text, QStringLiteral("Unable to load icon library glyphlb1.rcc."));
    QCOMPARE(editor.prompter.messages.first().icon, platform::Prompter::Icon::Exclamation);
}

void tst_QuillpadContext::passwordGate_data()
{
    QTest::addColumn<QString>("typed"); // empty: Cancel
    QTest::addColumn<bool>("started");
    QTest::newRow("cancelled") << QString() << false;
    QTest::newRow("given") << QStringLiteral("Secret1") << true;
}

void tst_QuillpadContext::passwordGate()
{
    QFETCH(QString, typed);
    QFETCH(bool, started);
    quillpadtest::StartedEditor editor;
    QVERIFY(suite::password::PasswordStore::editor().setPassword(QStringLiteral("Secret1")));
    QString caption;
    quillpadtest::ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        caption = modal->windowTitle();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        modal->findChild<QLineEdit *>()->setText(typed);
        dialog->accept();
    });
    QCOMPARE(editor.context.start({}, nullptr), started);
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(caption, QStringLiteral("Editor Password"));
    QCOMPARE(editor.context.frame() != nullptr, started);
}

void tst_QuillpadContext::commandLineMessage_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("opens") << true;
    QTest::newRow("does not open: the start ends") << false;
}

void tst_QuillpadContext::commandLineMessage()
{
    QFETCH(bool, exists);
    quillpadtest::StartedEditor editor;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("given.msw"));
    if (exists)
        QVERIFY(messagefiles::writeMessageFile(path));
    QCOMPARE(editor.context.start(path, nullptr), exists);
    QCOMPARE(editor.prompter.messages.size(), exists ? 0 : 1);
    if (exists) {
        QCOMPARE(editor.context.frame()->messages().size(), 1);
        QCOMPARE(editor.context.frame()->activeMessage()->document().path(), path);
    } else {
        QVERIFY(!editor.context.frame()->isVisible());
    }
}

void tst_QuillpadContext::placementIsKeptAcrossStarts()
{
    quillpadtest::StartedEditor editor;
    {
        QuillpadContext first({editor.prompter, quillpadtest::programFolder(), &editor.dialogs, nullptr});
        QVERIFY(first.start({}, nullptr));
        first.frame()->setGeometry(40, 50, 400, 300);
        QVERIFY(first.frame()->close());
    }
    const auto placement = editor.context.profile().read().frameWindow(QSize(10000, 10000));
    QVERIFY(placement);
    QCOMPARE(placement->normalLeft, 40);
    QCOMPARE(placement->normalBottom, 350);
    QVERIFY(editor.context.start({}, nullptr));
    QCOMPARE(editor.context.frame()->geometry(), QRect(40, 50, 400, 300));
}

void tst_QuillpadContext::failedStyleChangeKeepsTheOldStyle()
{
    // A program folder with the pictures' bundle only.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QDir(quillpadtest::programFolder()).filePath(QStringLiteral("glyphlb1.rcc")),
                        folder.filePath(QStringLiteral("glyphlb1.rcc"))));
    quillpadtest::StartedEditor editor(folder.path());
    QVERIFY(editor.context.start({}, nullptr));
    MessageWindow &window = *editor.context.frame()->activeMessage();

    quillpad::settings::CustomizeChoice choice;
    choice.series = {QStringLiteral("Alpha"), quillpad::settings::MenuMasks::parse("3,1,0,1,3,0")};
    choice.previousStyle = quillpad::icons::IconStyle::Pictures;
    choice.style = quillpad::icons::IconStyle::Text;
    choice.previousTabWidth = choice.tabWidth = 8;
    editor.context.applyCustomizeChoice(choice, window);

    QCOMPARE(editor.prompter.messages.size(), 1);
    QCOMPARE(editor.prompter.messages.first().text, QStringLiteral("Unable to load icon library glyphlb2.rcc."));
    QCOMPARE(editor.context.icons().style(), quillpad::icons::IconStyle::Pictures);
    QVERIFY(editor.context.icons().isLoaded());
    QCOMPARE(editor.context.profile().read().iconStyle(), quillpad::icons::IconStyle::Pictures);
    // The rest of the choice is taken all the same.
    QCOMPARE(editor.context.masks(), choice.series.masks);
}

void tst_QuillpadContext::customizeTakesSeriesAndTabWidth()
{
    quillpadtest::StartedEditor editor;
    QVERIFY(editor.context.start({}, nullptr));
    MainFrame &frame = *editor.context.frame();
    MessageWindow &window = *frame.activeMessage();
    QVERIFY(frame.action(32802)->isEnabled()); // Cycle Color

    quillpad::settings::CustomizeChoice choice;
    choice.series = {QStringLiteral("Small"), quillpad::settings::MenuMasks::parse("3,1,0,1,3,0")};
    choice.previousTabWidth = 8;
    choice.tabWidth = 20;
    editor.context.applyCustomizeChoice(choice, window);

    QVERIFY(editor.prompter.messages.isEmpty());
    QCOMPARE(editor.context.profile().read().seriesName(), QStringLiteral("Small"));
    QCOMPARE(editor.context.profile().read().menuMasks(), choice.series.masks);
    QVERIFY(frame.action(32777)->isEnabled());  // Flash
    QVERIFY(!frame.action(32802)->isEnabled()); // Cycle Color
    QCOMPARE(window.document().tabWidth(), 20);
    QCOMPARE(window.edit().tabWidth(), 20);
    QVERIFY(window.isModified());
}

void tst_QuillpadContext::handOverOpensItsPath_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("withPath");
    QTest::addColumn<qint32>("answer");
    QTest::addColumn<int>("windows");
    QTest::newRow("quoted path") << platform::InstanceKind::OpenDocument << true << 1 << 2;
    QTest::newRow("no path") << platform::InstanceKind::OpenDocument << false << 1 << 1;
    QTest::newRow("another kind") << platform::InstanceKind::JobHandOver << true << 0 << 1;
}

void tst_QuillpadContext::handOverOpensItsPath()
{
    QFETCH(qint32, kind);
    QFETCH(bool, withPath);
    QFETCH(qint32, answer);
    QFETCH(int, windows);
    quillpadtest::StartedEditor editor;
    QVERIFY(editor.context.start({}, nullptr));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("handed over.msw"));
    QVERIFY(messagefiles::writeMessageFile(path));
    const QByteArray data = withPath ? "\"" + QFile::encodeName(path) + "\"" + QByteArray(1, '\0') : QByteArray(1, '\0');
    QCOMPARE(editor.context.takeHandOver(kind, data), answer);
    QCoreApplication::processEvents();
    QCOMPARE(editor.context.frame()->messages().size(), windows);
    if (windows == 2)
        QCOMPARE(editor.context.frame()->activeMessage()->document().path(), path);
}

QTEST_MAIN(tst_QuillpadContext)
#include "tst_QuillpadContext.moc"
