// The main window as the user meets it: its menus, status bar, accelerators and the File and
// Edit commands over real message windows.
#include "QuillpadFixture.h"

#include "quillpad/app/FrameCommandIds.h"
#include "quillpad/app/MainFrame.h"
#include "quillpad/app/MessageWindow.h"
#include "quillpad/app/QuillpadTexts.h"
#include "suite/message/MswFile.h"
#include "tests/quillpad/document/MessageFiles.h"
#include "tests/venuebook/job/HandBuiltMsw.h"
#include "quillpad/settings/Edseries.h"
#include "platform/ProfileFile.h"
#include "tests/diagnostics/forms/link/ModalWatch.h"
#include "tests/fixtures/ProgramIcons.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

Q_DECLARE_METATYPE(handbuilt::Line)

using namespace quillpad::app;
namespace Id = FrameCommandIds;
using Icon = platform::Prompter::Icon;

namespace {

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

// The visible entries of a menu as it opens: caption, and whether it can be chosen.
QStringList entriesOf(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        entries.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    }
    return entries;
}

QStringList barCaptions(MainFrame &frame)
{
    QStringList captions;
    for (QAction *action : frame.menuBar()->actions())
        captions.append(action->text());
    return captions;
}

QMenu *menuIn(QWidget *bar, const QString &caption)
{
    for (QAction *action : bar->actions())
        if (action->text() == caption)
            return action->menu();
    return nullptr;
}

QMenu *barMenu(MainFrame &frame, const QString &caption)
{
    return menuIn(frame.menuBar(), caption);
}

using messagefiles::contentsOf;

suite::message::Message oneLine(const QByteArray &text)
{
    return messagefiles::lineOf(text, {"502Color Red"});
}

// Keeps the icon and the caption a sub-window's title bar is drawn with.
class TitleBarReader final : public QProxyStyle {
public:
    TitleBarReader() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (const auto *titleBar = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
            titleBar && control == CC_TitleBar) {
            drawnIcon = titleBar->icon;
            drawnCaption = titleBar->text;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable QIcon drawnIcon;
    mutable QString drawnCaption;
};

// The caption the window's title bar shows as it paints now.
QString drawnCaptionOf(QWidget &window)
{
    TitleBarReader titleBar;
    window.setStyle(&titleBar);
    window.grab();
    window.setStyle(nullptr);
    return titleBar.drawnCaption;
}

} // namespace

class tst_QuillpadMainFrame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menusWithoutMessage();
    void menusWithMessage();
    void commandStatesWithMessage_data();
    void commandStatesWithMessage();
    void charactersMenuShowsTheCodesAtTheCaret();
    void hiddenCodesDisableTheCodeCommands();
    void statusBarPanes();
    void applicationAcceleratorsWin();
    void openEditSaveAndReopenGiveTheSameFile();
    void savedUnchangedByteForByte_data();
    void savedUnchangedByteForByte();
    void failedOpenLeavesNoWindow_data();
    void failedOpenLeavesNoWindow();
    void failedSaveAsKeepsTheMessageModified();
    void customizeNeedsAMessage_data();
    void customizeNeedsAMessage();
    void customizeListsTheShippedSeries();
    void setPasswordStoresTheNewOne();
    void helpWithoutHelpFile();
    void printsAOnePageMessageOnOnePage();
    void droppedFilesOpen();
    void newMessagesFillTheFrame();
    void everyToolbarButtonIsAPicture();
    void theWindowsShowTheProgramIcon();
    void titleBarsShowTheMessageTitle_data();
    void titleBarsShowTheMessageTitle();

private:
    MainFrame &frame() { return *m_editor->context.frame(); }
    MessageWindow &active() { return *frame().activeMessage(); }

    std::unique_ptr<quillpadtest::StartedEditor> m_editor;
};

void tst_QuillpadMainFrame::init()
{
    m_editor = std::make_unique<quillpadtest::StartedEditor>();
    QVERIFY(m_editor->context.start({}, nullptr));
    QVERIFY(frame().activeMessage());
}

void tst_QuillpadMainFrame::cleanup()
{
    for (MessageWindow *window : frame().messages())
        window->edit().setModified(false);
    m_editor.reset();
}

void tst_QuillpadMainFrame::menusWithoutMessage()
{
    active().close();
    QCoreApplication::processEvents();
    QVERIFY(frame().messages().isEmpty());
    QCOMPARE(barCaptions(frame()), texts({"&File", "&View", "&Help"}));
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&File"))),
             texts({"&New", "&Open...", "P&rint Setup...", "Recent File (disabled)", "E&xit"}));
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&View"))), texts({"&Toolbar", "&Status Bar"}));
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&Help"))), texts({"&Contents", "&About Quillpad..."}));
    QCOMPARE(frame().windowTitle(), QStringLiteral("Tarselink Message Editor"));
    QCOMPARE(frame().caretPaneText(), QString());
}

void tst_QuillpadMainFrame::menusWithMessage()
{
    QCOMPARE(barCaptions(frame()), texts({"&File", "&Edit", "&Modes", "&Characters", "&Options", "&Snippet",
                                               "&View", "&Window", "&Help"}));
    QCOMPARE(frame().windowTitle(), QStringLiteral("Tarselink Message Editor - Tarsel1"));
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&File"))),
             texts({"&New", "&Open...", "&Close", "&Save", "Save &As...", "&Print...", "Print Pre&view",
                          "P&rint Setup...", "Simulat&e", "&Transmit...", "Recent File (disabled)", "E&xit"}));
    QStringList edit = entriesOf(barMenu(frame(), QStringLiteral("&Edit")));
    edit.removeAll(QStringLiteral("&Paste")); // as the clipboard has it
    edit.removeAll(QStringLiteral("&Paste (disabled)"));
    QCOMPARE(edit, texts({"&Undo (disabled)", "Cu&t (disabled)", "&Copy (disabled)", "&Find... (disabled)",
                                "Find Again &Down (disabled)", "Find &Again Up (disabled)", "&Replace... (disabled)",
                                "Spe&ll Check... (disabled)", "Cu&stomize...", "Set Pass&word..."}));
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&Snippet"))),
             texts({"C&apture... (disabled)", "Snippet &1 (disabled)", "Snippet &2 (disabled)",
                    "Snippet &3 (disabled)", "Snippet &4 (disabled)", "Snippet &5 (disabled)"})); // no snippet files
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&View"))), texts({"&Toolbar", "&Status Bar", "&Codes"}));
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&Window"))),
             texts({"&Cascade", "&Tile", "&Arrange Icons"}));
    const QStringList characters = entriesOf(barMenu(frame(), QStringLiteral("&Characters")));
    QCOMPARE(characters.mid(0, 6), texts({"1&5/16 Row Normal", "15/1&6 Row Fancy", "T&en Row",
                                                "Seven Row &Normal", "&Seven Row Fancy", "Fi&ve Row"}));
    QCOMPARE(entriesOf(menuIn(barMenu(frame(), QStringLiteral("&Characters")), QStringLiteral("C&ondensed"))),
             texts({"1&5/16 Row", "T&en Row", "Se&ven Row", "&Five Row"}));
}

void tst_QuillpadMainFrame::commandStatesWithMessage_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Automode") << 32776 << true << false;
    QTest::newRow("Explode") << 32804 << true << false;
    QTest::newRow("Seven Row Normal, in force") << 32809 << true << true;
    QTest::newRow("RGB") << 32832 << true << false;
    QTest::newRow("Normal, no attribute on") << 32833 << true << true;
    QTest::newRow("Ticker Symbol without its file") << 32864 << false << false;
    QTest::newRow("Codes shown") << int(Id::ViewCodes) << true << true;
    QTest::newRow("Spell Check") << int(Id::SpellCheck) << false << false;
    QTest::newRow("Print") << int(Id::Print) << true << false;
    QTest::newRow("Print Preview") << int(Id::PrintPreview) << true << false;
}

void tst_QuillpadMainFrame::commandStatesWithMessage()
{
    QFETCH(int, id);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    barMenu(frame(), QStringLiteral("&Characters"))->aboutToShow();
    QAction *action = frame().action(id);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->isChecked(), checked);
}

void tst_QuillpadMainFrame::charactersMenuShowsTheCodesAtTheCaret()
{
    active().edit().setMessage(messagefiles::lineOf("ab", {"628Wide On", "503Color Green"}));
    active().edit().setCaretPosition({0, 4});
    barMenu(frame(), QStringLiteral("&Characters"))->aboutToShow();
    QVERIFY(frame().action(32834)->isChecked());  // Wide
    QVERIFY(!frame().action(32833)->isChecked()); // Normal
    QVERIFY(frame().action(32821)->isChecked());  // Green
    QVERIFY(!frame().action(32831)->isChecked()); // AutoColor
}

void tst_QuillpadMainFrame::hiddenCodesDisableTheCodeCommands()
{
    QCOMPARE(frame().messagePaneText(), QStringLiteral("Ready"));
    frame().runCommand(Id::ViewCodes);
    QVERIFY(!frame().action(32776)->isEnabled());
    QVERIFY(!frame().action(32834)->isEnabled());
    QVERIFY(!frame().action(Id::ViewCodes)->isChecked());
    QCOMPARE(frame().messagePaneText(), QStringLiteral("Select View|Codes or press F11 to edit"));
    frame().runCommand(Id::ViewCodes);
    QVERIFY(frame().action(32776)->isEnabled());
    QCOMPARE(frame().messagePaneText(), QStringLiteral("Ready"));
}

void tst_QuillpadMainFrame::statusBarPanes()
{
    frame().activateWindow();
    active().edit().setFocus();
    QCOMPARE(frame().caretPaneText(), QStringLiteral("Line: 1   Col: 1"));
    QTest::keyClicks(&active().edit(), QStringLiteral("ab"));
    QTest::keyClick(&active().edit(), Qt::Key_Return);
    QTest::keyClicks(&active().edit(), QStringLiteral("c"));
    QCOMPARE(frame().caretPaneText(), QStringLiteral("Line: 2   Col: 2"));
    QCOMPARE(frame().overwritePaneText(), QString());
    QTest::keyClick(&active().edit(), Qt::Key_Insert);
    QCOMPARE(frame().overwritePaneText(), QStringLiteral("OVR"));
    QTest::keyClick(&active().edit(), Qt::Key_Insert);
    QCOMPARE(frame().overwritePaneText(), QString());
}

void tst_QuillpadMainFrame::applicationAcceleratorsWin()
{
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    quillpad::edit::MessageEdit &edit = active().edit();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("word"));
    // Ctrl+A is Snippet Capture, never Select All: with nothing selected it does nothing.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!edit.textCursor().hasSelection());
    QVERIFY(m_editor->prompter.messages.isEmpty());
    edit.selectAll();
    {
        // With a selection it asks which snippet to keep it in; cancelled, nothing is kept.
        quillpadtest::ModalAnswerer answerer([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(answerer.shown, 1);
    }
    QVERIFY(m_editor->prompter.messages.isEmpty());
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    // Ctrl+W is Wide: its code goes before the selected word and the code in force after it.
    QTest::keyClick(&edit, Qt::Key_W, Qt::ControlModifier);
    const quillpad::edit::LineContent line = edit.lineContent(0);
    QCOMPARE(line.pictureIds.size(), 6);
    QCOMPARE(edit.pictureData(line.pictureIds.first()), QByteArray("628Wide On"));
    QCOMPARE(edit.pictureData(line.pictureIds.last()), QByteArray("629Wide Off"));
}

void tst_QuillpadMainFrame::openEditSaveAndReopenGiveTheSameFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sign.msw"));
    QVERIFY(messagefiles::writeMessageFile(path, oneLine("Sale")));

    MessageWindow *window = frame().openMessage(path);
    QVERIFY(window);
    QCOMPARE(frame().messages().size(), 2);
    QCOMPARE(frame().windowTitle(), QStringLiteral("Tarselink Message Editor - sign.msw"));
    QCOMPARE(frame().openMessage(path), window); // an open message is brought forward
    window->edit().setCaretPosition({0, 4});
    window->edit().insertText(" today");
    QVERIFY(window->isModified());
    frame().runCommand(Id::Save);
    QVERIFY(!window->isModified());
    const QByteArray saved = contentsOf(path);
    QCOMPARE(suite::message::readMessage(saved).message->lines,
             suite::message::asWritten(oneLine("Sale today")).lines);

    window->close();
    QCoreApplication::processEvents();
    QCOMPARE(frame().messages().size(), 1);
    window = frame().openMessage(path);
    QVERIFY(window);
    m_editor->prompter.fileNames.enqueue(folder.filePath(QStringLiteral("again")));
    frame().runCommand(Id::SaveAs);
    QCOMPARE(contentsOf(folder.filePath(QStringLiteral("again.msw"))), saved);
    QCOMPARE(window->windowTitle(), QStringLiteral("again.msw"));
    QCOMPARE(entriesOf(barMenu(frame(), QStringLiteral("&File"))).mid(10, 2),
             (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(folder.filePath(QStringLiteral("again.msw"))),
                          QStringLiteral("&2 ") + QDir::toNativeSeparators(path)}));
}

void tst_QuillpadMainFrame::savedUnchangedByteForByte_data()
{
    using handbuilt::Line;
    using handbuilt::plain;
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QList<QByteArray>>("dataStrings");

    const QList<QByteArray> noPictures;
    QTest::newRow("every line with its mark") << QList<Line>{plain("first"), plain("second")} << noPictures;
    QTest::newRow("last line without its mark")
        << QList<Line>{plain("first"), Line{"plainline", QByteArray(9, '\0')}} << noPictures;
    QTest::newRow("only line without its mark") << QList<Line>{Line{"plainline", QByteArray(9, '\0')}} << noPictures;
    QTest::newRow("no lines") << QList<Line>{} << noPictures;
    // Entry 1 holds no picture; its characters are plain ones of that format.
    QTest::newRow("an empty data string, used")
        << QList<Line>{Line{"axy b\xB6", QByteArray("\0\1\1\2\0\0", 6)}} << QList<QByteArray>{"", "628Wide On"};
    QTest::newRow("an empty data string, unused")
        << QList<Line>{Line{"a b\xB6", QByteArray("\0\2\0\0", 4)}} << QList<QByteArray>{"", "628Wide On"};
}

void tst_QuillpadMainFrame::savedUnchangedByteForByte()
{
    QFETCH(QList<handbuilt::Line>, lines);
    QFETCH(QList<QByteArray>, dataStrings);
    QByteArray bytes = handbuilt::current(lines, dataStrings);
    // The size hint as the editor writes it: the file's length and room for each picture.
    const auto pictures = std::count_if(dataStrings.cbegin(), dataStrings.cend(),
                                        [](const QByteArray &data) { return !data.isEmpty(); });
    qToLittleEndian(quint32(bytes.size() + 16384 * pictures), bytes.data() + 4);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.msw"));
    QVERIFY(messagefiles::writeFile(path, bytes));
    MessageWindow *window = frame().openMessage(path);
    QVERIFY(window);
    m_editor->prompter.fileNames.enqueue(folder.filePath(QStringLiteral("saved.msw")));
    frame().runCommand(Id::SaveAs);
    QVERIFY(m_editor->prompter.messages.isEmpty());
    QCOMPARE(contentsOf(folder.filePath(QStringLiteral("saved.msw"))), bytes);
}

void tst_QuillpadMainFrame::failedOpenLeavesNoWindow_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<int>("icon");
    QTest::newRow("missing") << QByteArray() << int(Icon::Exclamation);
    QTest::newRow("not a message") << QByteArray("plain text") << int(Icon::Information);
}

void tst_QuillpadMainFrame::failedOpenLeavesNoWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, icon);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.msw"));
    if (!bytes.isEmpty())
        QVERIFY(messagefiles::writeFile(path, bytes));
    QVERIFY(!frame().openMessage(path));
    QCOMPARE(frame().messages().size(), 1);
    QCOMPARE(m_editor->prompter.messages.size(), 1);
    QCOMPARE(int(m_editor->prompter.messages.first().icon), icon);
    QVERIFY(!m_editor->prompter.messages.first().text.isEmpty());
}

void tst_QuillpadMainFrame::failedSaveAsKeepsTheMessageModified()
{
    QTemporaryDir folder;
    active().edit().insertText("text");
    m_editor->prompter.fileNames.enqueue(folder.filePath(QStringLiteral("no such folder/x.msw")));
    frame().runCommand(Id::Save);
    QCOMPARE(m_editor->prompter.messages.size(), 1);
    QCOMPARE(m_editor->prompter.messages.first().icon, Icon::Exclamation);
    QVERIFY(active().isModified());
    QVERIFY(active().document().isUntitled());
}

void tst_QuillpadMainFrame::customizeNeedsAMessage_data()
{
    QTest::addColumn<bool>("messageOpen");
    QTest::newRow("no message open: nothing happens") << false;
    QTest::newRow("a message open: the dialog asks") << true;
}

void tst_QuillpadMainFrame::customizeNeedsAMessage()
{
    QFETCH(bool, messageOpen);
    if (!messageOpen) {
        active().close();
        QCoreApplication::processEvents();
    }
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    QString caption;
    quillpadtest::ModalAnswerer answerer([&caption](QWidget *modal) {
        caption = modal->windowTitle();
        modal->close();
    });
    QTest::keyClick(&frame(), Qt::Key_F10);
    QTest::qWait(60);
    QCOMPARE(answerer.shown, messageOpen ? 1 : 0);
    QCOMPARE(caption, messageOpen ? QStringLiteral("Customize") : QString());
    QVERIFY(m_editor->prompter.messages.isEmpty());
}

void tst_QuillpadMainFrame::customizeListsTheShippedSeries()
{
    // The install folder is set and holds no Edseries.ini: the one beside the programs is listed.
    QVERIFY(!QFileInfo::exists(QDir(m_editor->folders.install()).filePath(QStringLiteral("Edseries.ini"))));
    QStringList shipped;
    for (const quillpad::settings::SeriesEntry &entry : quillpad::settings::Edseries::read(
             platform::ProfileFile(QDir(quillpadtest::programFolder()).filePath(QStringLiteral("Edseries.ini"))).read()))
        shipped.append(entry.name);
    QVERIFY(!shipped.isEmpty());

    QStringList listed;
    bool okEnabled = false;
    quillpadtest::ModalAnswerer answerer([&](QWidget *modal) {
        auto *list = modal->findChild<QComboBox *>(QStringLiteral("seriesList"));
        for (int i = 0; list && i < list->count(); ++i)
            listed.append(list->itemText(i));
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("okButton"));
        okEnabled = ok && ok->isEnabled();
        static_cast<QDialog *>(modal)->reject();
    });
    frame().runCommand(Id::Customize);
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(listed, shipped);
    QVERIFY(okEnabled);
}

void tst_QuillpadMainFrame::setPasswordStoresTheNewOne()
{
    quillpadtest::ModalAnswerer answerer([](QWidget *modal) {
        for (QLineEdit *field : modal->findChildren<QLineEdit *>())
            if (field->isEnabled())
                field->setText(QStringLiteral("Secret2"));
        qobject_cast<QDialog *>(modal)->accept();
    });
    frame().runCommand(Id::SetPassword);
    QCOMPARE(answerer.shown, 1);
    QVERIFY(m_editor->context.password().isSet());
}

void tst_QuillpadMainFrame::helpWithoutHelpFile()
{
    frame().runCommand(Id::HelpContents);
    QVERIFY(m_editor->prompter.opened.isEmpty());
    QCOMPARE(m_editor->prompter.messages.size(), 1);
    QCOMPARE(m_editor->prompter.messages.first().text, QStringLiteral("No help file is installed."));
}

void tst_QuillpadMainFrame::printsAOnePageMessageOnOnePage()
{
    QTemporaryDir folder;
    active().edit().setMessage(oneLine("One page"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("out.pdf")));
    active().edit().print(&printer);
    const QByteArray pdf = contentsOf(folder.filePath(QStringLiteral("out.pdf")));
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
}

void tst_QuillpadMainFrame::droppedFilesOpen()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dropped.msw"));
    QVERIFY(messagefiles::writeMessageFile(path, oneLine("Drop")));
    frame().openDroppedFiles({QUrl::fromLocalFile(path), QUrl(QStringLiteral("https://example.com/x.msw"))});
    QCOMPARE(frame().messages().size(), 2);
    QCOMPARE(active().document().title(), QStringLiteral("dropped.msw"));
}

void tst_QuillpadMainFrame::newMessagesFillTheFrame()
{
    // The first message opened with the frame fills its client area.
    const QSize area = frame().findChild<QMdiArea *>()->viewport()->size();
    QVERIFY(area.width() > 400 && area.height() > 300);
    QCOMPARE(active().geometry(), QRect(QPoint(0, 0), area));
    // The next one stands a title bar lower and further right.
    frame().runCommand(Id::New);
    const int step = active().style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &active());
    QCOMPARE(frame().messages().size(), 2);
    QCOMPARE(active().geometry(), QRect(QPoint(step, step), area - QSize(step, step)));
}

void tst_QuillpadMainFrame::everyToolbarButtonIsAPicture()
{
    QToolBar &toolbar = frame().toolbar();
    int buttons = 0;
    for (QAction *action : toolbar.actions()) {
        if (action->isSeparator())
            continue;
        ++buttons;
        QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
        QCOMPARE(action->icon().availableSizes(), QList<QSize>{QSize(16, 15)});
        auto *button = qobject_cast<QToolButton *>(toolbar.widgetForAction(action));
        QVERIFY(button);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(action->toolTip(), action->text().remove(QLatin1Char('&')));
    }
    QCOMPARE(buttons, 15);
    const QStringList names = fixtures::accessibleNames(toolbar);
    QCOMPARE(names.size(), 15);
    for (const QString &name : names)
        QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('\t')), qPrintable(name));
    // All of them fit in the frame as it first opens.
    QVERIFY2(toolbar.sizeHint().width() <= frame().width(),
             qPrintable(QStringLiteral("%1 > %2").arg(toolbar.sizeHint().width()).arg(frame().width())));
}

void tst_QuillpadMainFrame::theWindowsShowTheProgramIcon()
{
    using platform::icons::Program;
    QVERIFY(fixtures::showsProgramIcon(frame(), Program::Quillpad));
    QVERIFY(fixtures::showsProgramIcon(active(), Program::Quillpad));
    TitleBarReader titleBar;
    active().setStyle(&titleBar);
    active().grab();
    active().setStyle(nullptr);
    QVERIFY(!titleBar.drawnIcon.isNull());
    QCOMPARE(titleBar.drawnIcon.pixmap(16, 16).toImage(),
             platform::icons::programIcon(Program::Quillpad).pixmap(16, 16).toImage());
    bool iconShown = false;
    onModal<QDialog>(&frame(), [&](QDialog *about) {
        iconShown = fixtures::showsProgramIcon(*about, Program::Quillpad);
        about->accept();
        return true;
    });
    frame().runCommand(Id::About);
    QVERIFY(iconShown);
}

void tst_QuillpadMainFrame::titleBarsShowTheMessageTitle_data()
{
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<bool>("paintedBeforeSave");
    QTest::newRow("first window") << false << false;
    QTest::newRow("first window saved once shown") << false << true;
    QTest::newRow("new window saved before it shows") << true << false;
    QTest::newRow("new window saved once shown") << true << true;
}

void tst_QuillpadMainFrame::titleBarsShowTheMessageTitle()
{
    QFETCH(bool, newWindow);
    QFETCH(bool, paintedBeforeSave);
    if (newWindow)
        frame().runCommand(Id::New);
    const QString untitled = newWindow ? QStringLiteral("Tarsel2") : QStringLiteral("Tarsel1");
    QCOMPARE(active().windowTitle(), untitled);
    if (paintedBeforeSave)
        QCOMPARE(drawnCaptionOf(active()), untitled);

    QTemporaryDir folder;
    m_editor->prompter.fileNames.enqueue(folder.filePath(QStringLiteral("renamed")));
    frame().runCommand(Id::SaveAs);
    QCOMPARE(active().windowTitle(), QStringLiteral("renamed.msw"));
    QCOMPARE(drawnCaptionOf(active()), QStringLiteral("renamed.msw"));
    QCOMPARE(frame().windowTitle(), QStringLiteral("Tarselink Message Editor - renamed.msw"));
}

QTEST_MAIN(tst_QuillpadMainFrame)
#include "tst_QuillpadMainFrame.moc"
