// The main window as the user meets it: its menu, accelerators, toolbar and status bar, the
// commands that work now and those still to come, and the panes' splits and the window's
// placement kept from one start to the next.
#include "VenuebookFixture.h"

#include "venuebook/app/FrameCommandIds.h"
#include "venuebook/app/MainFrame.h"
#include "venuebook/app/ProgressDialog.h"
#include "venuebook/app/ToolbarIcons.h"
#include "tests/fixtures/ProgramIcons.h"
#include "venuebook/document/VenuebookDocument.h"

#include "suite/password/PasswordStore.h"
#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"

#include "platform/Folders.h"
#include "platform/ProfileFile.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace venuebook::app;
namespace Id = FrameCommandIds;

namespace {

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

// The entries of a menu of the menu bar as it opens on a click on its title.
QStringList entriesOf(QMenuBar *bar, QAction *popup)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(popup).center());
    QMenu *menu = popup->menu();
    if (!menu->isVisible())
        return {QStringLiteral("(not open)")};
    QStringList entries;
    for (QAction *action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    menu->hide();
    return entries;
}

QList<int> toolbarIds(QToolBar &bar)
{
    QList<int> ids;
    for (QAction *action : bar.actions())
        ids.append(action->isSeparator() ? 0 : action->data().toInt());
    return ids;
}

suite::profile::VenuebookProfile profile()
{
    return suite::profile::VenuebookProfile::inWindowsFolder();
}

void storeSite(const QByteArray &name)
{
    suite::sitestore::SiteInfo site;
    site.siteName = name;
    suite::sitestore::SiteStore store(platform::Folders::installFile(suite::sitestore::SiteBaseFileName),
                                      suite::sitestore::SiteStore::Access::Change);
    store.insertNew(site.siteName, site.toBytes());
    store.close();
}

} // namespace

class tst_VenuebookMainFrame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuBar();
    void accelerators_data();
    void accelerators();
    void bracketsReachSelectAndDeselectAll();
    void switchPaneGoesRoundThePanes();
    void toolbarAndStatusBar();
    void viewTogglesToolbarAndStatusBar();
    void transmitNeedsASite();
    void siteCommandsOpenTheEditorAndTheDialogs();
    void counterFileOpensTheCounterEditor();
    void tableFileCommandsOpenTheirTables_data();
    void tableFileCommandsOpenTheirTables();
    void editStartsTheMessageEditor();
    void connectionDeviceOpensTheEditor();
    void setPasswordKeepsCode2();
    void helpOnlyWithAHelpFile();
    void aboutShowsTheProduct();
    void splitsDefaultWithoutKeys();
    void splitsAndPlacementKeptAcrossStarts();
    void keptPlacementAtStart_data();
    void keptPlacementAtStart();
    void failedProfileWriteIsTold();

private:
    bool startFresh();
    MainFrame &frame() { return *m_manager->context->frame(); }

    std::unique_ptr<venuebooktest::SiteManager> m_manager;
};

bool tst_VenuebookMainFrame::startFresh()
{
    m_manager.reset();
    m_manager = std::make_unique<venuebooktest::SiteManager>();
    return m_manager->context->start(nullptr);
}

void tst_VenuebookMainFrame::init()
{
    QVERIFY(startFresh());
    QVERIFY(QTest::qWaitForWindowExposed(&frame()));
}

void tst_VenuebookMainFrame::cleanup()
{
    m_manager.reset();
}

void tst_VenuebookMainFrame::menuBar()
{
    QCOMPARE(frame().windowTitle(), QStringLiteral("Tarselink Site Manager"));
    QStringList bar;
    for (QAction *action : frame().menuBar()->actions())
        bar.append(action->text());
    QCOMPARE(bar, texts({"&File", "&Edit", "&Messages", "&View", "&Help"}));
    const QList<QAction *> popups = frame().menuBar()->actions();
    QCOMPARE(entriesOf(frame().menuBar(), popups.at(0)),
             texts({"&New Site\tCtrl+N", "Open &Site\tCtrl+O", "New &Group\tAlt+N", "&Open Group  \tAlt+O",
                          "&Remove...\tDel", "&Transmit...\tAlt-T", "-", "E&xit"}));
    QCOMPARE(entriesOf(frame().menuBar(), popups.at(1)),
             texts({"Connection &Device...\tAlt+D", "&Counter File...\tAlt+C", "&News File...",
                          "A&utomode File...\tAlt+U", "T&une File...",
                          "Select All\tCtrl+[", "Deselect All\tCtrl+]", "Switch Pane\tF6", "&Preferences\tAlt+P",
                          "Set Pass&word..."}));
    QCOMPARE(entriesOf(frame().menuBar(), popups.at(2)),
             texts({"&Add...\tCtrl+A", "&Insert...\tCtrl+I", "&Replace...\tCtrl+R", "&Schedule...\tCtrl+S",
                          "&Edit\tCtrl+E"}));
    QCOMPARE(entriesOf(frame().menuBar(), popups.at(3)), texts({"&Toolbar", "&Status Bar"}));
    QCOMPARE(entriesOf(frame().menuBar(), popups.at(4)), texts({"&Contents\tF1", "-", "&About Site Manager"}));
    // Opened again, a menu shows its entries once.
    QCOMPARE(entriesOf(frame().menuBar(), popups.at(3)), texts({"&Toolbar", "&Status Bar"}));
    QCOMPARE(frame().action(Id::ConnectionDevice)->statusTip(),
             QStringLiteral("Create new or edit existing connection device"));
    for (QAction *action : frame().actions())
        QVERIFY2(!action->statusTip().isEmpty(), qPrintable(action->text()));
}

void tst_VenuebookMainFrame::accelerators_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<QKeySequence>>("keys");
    const auto keys = [](std::initializer_list<QKeyCombination> combinations) {
        QList<QKeySequence> list;
        for (QKeyCombination combination : combinations)
            list.append(QKeySequence(combination));
        return list;
    };
    const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifier alt = Qt::AltModifier;
    const Qt::KeyboardModifier shift = Qt::ShiftModifier;
    QTest::newRow("New Site") << Id::NewSite << keys({QKeyCombination(ctrl, Qt::Key_N)});
    QTest::newRow("Open Group") << Id::OpenGroup << keys({QKeyCombination(alt, Qt::Key_O)});
    QTest::newRow("Remove") << Id::Remove << keys({QKeyCombination(Qt::Key_Delete)});
    QTest::newRow("Transmit") << Id::Transmit << keys({QKeyCombination(alt, Qt::Key_T)});
    QTest::newRow("Connection Device") << Id::ConnectionDevice << keys({QKeyCombination(alt, Qt::Key_D)});
    QTest::newRow("Select All") << Id::SelectAll
                                << keys({QKeyCombination(ctrl, Qt::Key_BracketLeft),
                                         QKeyCombination(Qt::Key_BracketLeft)});
    QTest::newRow("Deselect All") << Id::DeselectAll
                                  << keys({QKeyCombination(ctrl, Qt::Key_BracketRight),
                                           QKeyCombination(Qt::Key_BracketRight)});
    QTest::newRow("Switch Pane") << Id::SwitchPane << keys({QKeyCombination(Qt::Key_F6)});
    QTest::newRow("Schedule") << Id::Schedule << keys({QKeyCombination(ctrl, Qt::Key_S)});
    QTest::newRow("Edit") << Id::Edit << keys({QKeyCombination(ctrl, Qt::Key_E)});
    QTest::newRow("Help") << Id::HelpContents << keys({QKeyCombination(Qt::Key_F1)});
    QTest::newRow("Copy") << Id::Copy
                          << keys({QKeyCombination(ctrl, Qt::Key_C), QKeyCombination(ctrl, Qt::Key_Insert)});
    QTest::newRow("Paste") << Id::Paste
                           << keys({QKeyCombination(ctrl, Qt::Key_V), QKeyCombination(shift, Qt::Key_Insert)});
    QTest::newRow("Cut") << Id::Cut << keys({QKeyCombination(ctrl, Qt::Key_X), QKeyCombination(shift, Qt::Key_Delete)});
    QTest::newRow("Undo") << Id::Undo
                          << keys({QKeyCombination(ctrl, Qt::Key_Z), QKeyCombination(alt, Qt::Key_Backspace)});
    QTest::newRow("Previous Pane") << Id::PreviousPane << keys({QKeyCombination(shift, Qt::Key_F6)});
    QTest::newRow("Exit has none") << Id::Exit << QList<QKeySequence>();
}

void tst_VenuebookMainFrame::accelerators()
{
    QFETCH(int, id);
    QFETCH(QList<QKeySequence>, keys);
    QCOMPARE(frame().action(id)->shortcuts(), keys);
}

void tst_VenuebookMainFrame::bracketsReachSelectAndDeselectAll()
{
    QVERIFY(frame().close());
    storeSite("Main St");
    storeSite("Elm St");
    m_manager->restart();
    QVERIFY(m_manager->context->start(nullptr));
    frame().show();
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    auto *sites = frame().findChild<QListWidget *>(QStringLiteral("siteListPane"));
    QVERIFY(sites);
    sites->setFocus();
    QTest::keyClick(&frame(), Qt::Key_BracketLeft);
    QCOMPARE(sites->selectedItems().size(), sites->count());
    QTest::keyClick(&frame(), Qt::Key_BracketRight);
    QVERIFY(sites->selectedItems().isEmpty());
    QTest::keyClick(&frame(), Qt::Key_BracketLeft, Qt::ControlModifier);
    QCOMPARE(sites->selectedItems().size(), 2);
    QVERIFY(m_manager->prompter.messages.isEmpty());
}

void tst_VenuebookMainFrame::switchPaneGoesRoundThePanes()
{
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    QWidget *sites = frame().findChild<QWidget *>(QStringLiteral("siteListPane"));
    sites->setFocus();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&frame(), Qt::Key_F6);
        // A pane or the list inside it has the focus.
        QWidget *focus = QApplication::focusWidget();
        while (focus && !focus->objectName().endsWith(QStringLiteral("Pane")))
            focus = focus->parentWidget();
        visited.append(focus ? focus->objectName() : QString());
    }
    QCOMPARE(visited, texts({"groupListPane", "messagePane", "siteListPane"}));
}

void tst_VenuebookMainFrame::toolbarAndStatusBar()
{
    QCOMPARE(toolbarIds(frame().toolbar()),
             (QList<int>{Id::NewSite, Id::OpenSite, 0, Id::NewGroup, Id::OpenGroup, 0, Id::Remove, 0, Id::Add,
                         Id::Insert, Id::Replace, Id::Schedule, Id::Edit, 0, Id::Transmit, 0, Id::About}));
    QCOMPARE(frame().toolbar().iconSize(), QSize(ToolbarIcons::Width, ToolbarIcons::Height));
    for (QAction *action : frame().toolbar().actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
        QVERIFY(!action->toolTip().contains(QLatin1Char('&')) && !action->toolTip().contains(QLatin1Char('\t')));
    }
    // The buttons are known by their captions; the accelerators are the shortcuts'.
    const QStringList names = fixtures::accessibleNames(frame().toolbar());
    QCOMPARE(names.size(), 12);
    QCOMPARE(names.first(), QStringLiteral("New Site"));
    for (const QString &name : names)
        QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('\t')) && !name.contains(QLatin1Char('&')), qPrintable(name));
    QCOMPARE(frame().action(Id::OpenGroup)->toolTip(), QStringLiteral("Open Group"));

    QCOMPARE(frame().messagePaneText(), QStringLiteral("Ready"));
    QCOMPARE(frame().statusPaneText(), m_manager->context->document()->messageStatus());
    auto *pane = frame().statusBar()->findChild<QLabel *>(QStringLiteral("statusPane"));
    QVERIFY(pane);
    QCOMPARE(pane->width(), 150);
    emit m_manager->context->document()->messageStatusChanged(QStringLiteral("COMMON MESSAGES"));
    QCOMPARE(frame().statusPaneText(), QStringLiteral("COMMON MESSAGES"));
}

void tst_VenuebookMainFrame::viewTogglesToolbarAndStatusBar()
{
    QAction *toolbar = frame().action(Id::ViewToolbar);
    QAction *statusBar = frame().action(Id::ViewStatusBar);
    QVERIFY(toolbar->isChecked() && statusBar->isChecked());
    frame().runCommand(Id::ViewToolbar);
    frame().runCommand(Id::ViewStatusBar);
    QVERIFY(!frame().toolbar().isVisible());
    QVERIFY(!frame().statusBar()->isVisible());
    QVERIFY(!toolbar->isChecked() && !statusBar->isChecked());
    frame().runCommand(Id::ViewToolbar);
    QVERIFY(frame().toolbar().isVisible());
    QVERIFY(toolbar->isChecked());
}

void tst_VenuebookMainFrame::transmitNeedsASite()
{
    QVERIFY(m_manager->context->document()->siteEntries().isEmpty());
    QVERIFY(!frame().action(Id::Transmit)->isEnabled());
    frame().runCommand(Id::Transmit);
    QVERIFY(m_manager->prompter.messages.isEmpty());
    QVERIFY(m_manager->starter.starts.isEmpty());

    // With a site in the database the next start offers it.
    QVERIFY(frame().close());
    storeSite("Main St");
    m_manager->restart();
    QVERIFY(m_manager->context->start(nullptr));
    QCOMPARE(m_manager->context->document()->siteEntries().size(), 1);
    QVERIFY(frame().action(Id::Transmit)->isEnabled());
    auto *sites = frame().findChild<QListWidget *>(QStringLiteral("siteListPane"));
    QVERIFY(sites);
    QCOMPARE(sites->count(), 1);
    QCOMPARE(sites->item(0)->text(), QStringLiteral("Main St"));

    // A site without messages is counted and gets no job; the window takes input again after.
    QSignalSpy busy(m_manager->context->document(), &venuebook::document::VenuebookDocument::busyChanged);
    venuebooktest::ModalAnswerer allSites([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
    frame().runCommand(Id::Transmit);
    QCOMPARE(allSites.captions, QStringList{QStringLiteral("Transmit")});
    QTRY_COMPARE(busy.size(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
    QVERIFY(frame().isEnabled());
    QVERIFY(!m_manager->context->progress()->isVisible());
    QCOMPARE(m_manager->context->progress()->countText(), QStringLiteral("1 of 1"));
    QCOMPARE(m_manager->context->progress()->siteNameText(), QStringLiteral("Main St"));
    QVERIFY(m_manager->starter.starts.isEmpty());
}

void tst_VenuebookMainFrame::siteCommandsOpenTheEditorAndTheDialogs()
{
    QVERIFY(frame().close());
    storeSite("Elm St");
    storeSite("Main St");
    m_manager->restart();
    QVERIFY(m_manager->context->start(nullptr));
    venuebook::document::VenuebookDocument &document = *m_manager->context->document();
    auto *sites = frame().findChild<QListWidget *>(QStringLiteral("siteListPane"));
    QVERIFY(!frame().action(Id::OpenSite)->isEnabled());

    // Open Site renames the site as the editor's first page says.
    {
        frame().show();
        frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame()));
        sites->setFocus();
        sites->item(1)->setSelected(true);
        QVERIFY(frame().action(Id::OpenSite)->isEnabled());
        venuebooktest::ModalAnswerer rename([](QWidget *modal) {
            if (auto *name = modal->findChild<QLineEdit *>(QStringLiteral("siteName"))) {
                name->setText(QStringLiteral("Oak St"));
                static_cast<QDialog *>(modal)->accept();
            }
        });
        frame().runCommand(Id::OpenSite);
        QCOMPARE(rename.captions, QStringList{QStringLiteral("Site Editor")});
        QCOMPARE(document.siteEntries().size(), 2);
        QCOMPARE(document.siteEntries().at(1).siteName, QByteArray("Oak St"));
    }

    // Transmit offers the selected sites and sends only those.
    {
        sites->item(0)->setSelected(true);
        QStringList offered;
        venuebooktest::ModalAnswerer transmit([&offered](QWidget *modal) {
            for (auto *choice : modal->findChildren<QAbstractButton *>()) {
                if (choice->isCheckable() && choice->isChecked())
                    offered.append(choice->text());
            }
            static_cast<QDialog *>(modal)->accept();
        });
        frame().runCommand(Id::Transmit);
        QTRY_VERIFY(!document.isBusy());
        QCOMPARE(transmit.captions.size(), 1);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(m_manager->context->progress()->countText(), QStringLiteral("1 of 1"));
        QCOMPARE(m_manager->context->progress()->siteNameText(), QStringLiteral("Elm St"));
    }

    // Remove lists the selected site and takes it out of the database.
    {
        frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame()));
        sites->setFocus();
        sites->clearSelection();
        sites->item(0)->setSelected(true);
        QString listed;
        venuebooktest::ModalAnswerer remove([&listed](QWidget *modal) {
            if (auto *names = modal->findChild<QLineEdit *>(QStringLiteral("names")))
                listed = names->text();
            static_cast<QDialog *>(modal)->accept();
        });
        frame().runCommand(Id::Remove);
        QCOMPARE(remove.captions, QStringList{QStringLiteral("Remove Sites")});
        QCOMPARE(listed, QStringLiteral("Elm St"));
        QCOMPARE(document.siteEntries().size(), 1);
        QCOMPARE(document.siteEntries().first().siteName, QByteArray("Oak St"));
    }

}

void tst_VenuebookMainFrame::counterFileOpensTheCounterEditor()
{
    // The counter editor first asks which file to edit; cancelling that ends it.
    venuebooktest::ModalAnswerer cancel([](QWidget *modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    frame().runCommand(Id::CounterFile);
    QCOMPARE(cancel.shown, 1);
    // So does the news file editor.
    frame().runCommand(Id::NewsFile);
    QCOMPARE(cancel.shown, 2);
    QVERIFY(m_manager->prompter.messages.isEmpty());
}

void tst_VenuebookMainFrame::tableFileCommandsOpenTheirTables_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::newRow("Automode File") << Id::AutomodeFile << QStringLiteral("lobby.aut");
    QTest::newRow("Tune File") << Id::TuneFile << QStringLiteral("chime.tun");
}

void tst_VenuebookMainFrame::tableFileCommandsOpenTheirTables()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    m_manager->prompter.fileNames.enqueue(QDir(m_manager->folders.install()).filePath(file));
    venuebooktest::ModalAnswerer cancel([](QWidget *modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    frame().runCommand(id);
    QCOMPARE(cancel.shown, 1);
    QVERIFY2(cancel.captions.first().contains(file), qPrintable(cancel.captions.first()));
    QVERIFY(!QFile::exists(QDir(m_manager->folders.install()).filePath(file)));
}

void tst_VenuebookMainFrame::editStartsTheMessageEditor()
{
    frame().runCommand(Id::Edit);
    QCOMPARE(m_manager->starter.starts.size(), 1);
    QCOMPARE(m_manager->starter.starts.first().program, QStringLiteral("Quillpad"));
    QVERIFY(m_manager->starter.starts.first().arguments.isEmpty());
    QCOMPARE(m_manager->starter.starts.first().show, platform::ShowState::Normal);
    QVERIFY(m_manager->prompter.messages.isEmpty());

    // When it cannot be started the user is told why.
    m_manager->starter.refuseAll(QStringLiteral("The program Quillpad was not found."));
    frame().runCommand(Id::Edit);
    QCOMPARE(m_manager->prompter.messages.size(), 1);
    QCOMPARE(m_manager->prompter.messages.first().text,
             QStringLiteral("The message editor could not be started.\r\nThe program Quillpad was not found."));
    QCOMPARE(m_manager->prompter.messages.first().icon, platform::Prompter::Icon::Exclamation);
}

void tst_VenuebookMainFrame::connectionDeviceOpensTheEditor()
{
    venuebooktest::ModalAnswerer answerer([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    frame().runCommand(Id::ConnectionDevice);
    QCOMPARE(answerer.captions, QStringList{QStringLiteral("Connection Device Editor")});
}

void tst_VenuebookMainFrame::setPasswordKeepsCode2()
{
    QVERIFY(m_manager->context->passwordGiven()); // none was set at the start
    QList<int> limits;
    QStringList typed;
    venuebooktest::ModalAnswerer answerer([&](QWidget *modal) {
        for (QLineEdit *field : modal->findChildren<QLineEdit *>()) {
            limits.append(field->maxLength());
            if (!field->isEnabled())
                continue;
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("Secret2-and-then-some"));
            typed.append(field->text());
        }
        static_cast<QDialog *>(modal)->accept();
    });
    frame().runCommand(Id::SetPassword);
    QCOMPARE(answerer.captions, QStringList{QStringLiteral("Set Password")});
    QCOMPARE(limits, (QList<int>{15, 15, 15}));
    QCOMPARE(typed, (QStringList{QStringLiteral("Secret2-and-the"), QStringLiteral("Secret2-and-the")}));
    const suite::password::PasswordStore store = suite::password::PasswordStore::siteManager();
    QCOMPARE(store.key(), QStringLiteral("Code2"));
    QVERIFY(store.stored().matches(QStringLiteral("Secret2-and-the")));
    QVERIFY(!suite::password::PasswordStore::editor().isSet());
    QVERIFY(m_manager->context->passwordGiven());
}

void tst_VenuebookMainFrame::helpOnlyWithAHelpFile()
{
    QVERIFY(!frame().action(Id::HelpContents)->isEnabled());
    frame().runCommand(Id::HelpContents);
    QVERIFY(m_manager->prompter.opened.isEmpty());

    const QString help = QDir(m_manager->programFolder.path()).filePath(QStringLiteral("tarsel.html"));
    QFile file(help);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();
    frame().runCommand(Id::HelpContents);
    frame().runCommand(Id::Help);
    QCOMPARE(m_manager->prompter.opened, (QStringList{help, help}));
    QVERIFY(frame().action(Id::HelpContents)->isEnabled());
}

void tst_VenuebookMainFrame::aboutShowsTheProduct()
{
    QStringList shown;
    bool iconShown = false;
    venuebooktest::ModalAnswerer answerer([&shown, &iconShown](QWidget *modal) {
        iconShown = fixtures::showsProgramIcon(*modal, platform::icons::Program::Venuebook);
        for (QLabel *label : modal->findChildren<QLabel *>())
            if (label->isVisibleTo(modal))
                shown.append(label->text());
        static_cast<QDialog *>(modal)->accept();
    });
    frame().runCommand(Id::About);
    QCOMPARE(answerer.captions, QStringList{QStringLiteral("About Tarselink Site Manager")});
    QVERIFY(shown.contains(QStringLiteral("Tarselink Site Manager")));
    QVERIFY(shown.contains(QStringLiteral("Version 3.0.0")));
    QVERIFY(iconShown);
    QVERIFY(fixtures::showsProgramIcon(frame(), platform::icons::Program::Venuebook));
}

void tst_VenuebookMainFrame::splitsDefaultWithoutKeys()
{
    QCOMPARE(frame().leftColumnWidth(), 153);
    QCOMPARE(frame().siteListHeight(), 175);
    QCOMPARE(frame().leftPanes().sizes().first(), 18);
    QCOMPARE(frame().leftPanes().widget(0)->objectName(), QStringLiteral("headerPane"));
    QCOMPARE(frame().leftPanes().widget(1)->objectName(), QStringLiteral("siteListPane"));
    QCOMPARE(frame().leftPanes().widget(2)->objectName(), QStringLiteral("groupListPane"));
    QCOMPARE(frame().columns().widget(1)->objectName(), QStringLiteral("messagePane"));
    // A bigger window gives the room to the group list and the message pane.
    frame().resize(frame().width() + 200, frame().height() + 150);
    QCoreApplication::processEvents();
    QCOMPARE(frame().leftColumnWidth(), 153);
    QCOMPARE(frame().siteListHeight(), 175);
}

void tst_VenuebookMainFrame::splitsAndPlacementKeptAcrossStarts()
{
    frame().setGeometry(40, 50, 700, 500);
    QCoreApplication::processEvents();
    frame().columns().setSizes({210, 490});
    const int left = frame().leftPanes().height();
    frame().leftPanes().setSizes({18, 120, left - 18 - 120});
    QCOMPARE(frame().leftColumnWidth(), 210);
    QCOMPARE(frame().siteListHeight(), 120);
    QVERIFY(frame().close());

    const suite::profile::VenuebookReading kept = profile().read();
    QCOMPARE(kept.xSplit(), 210);
    QCOMPARE(kept.ySplit(), 120);
    QVERIFY(kept.frameWindow());
    QCOMPARE(kept.frameWindow()->text(), QByteArray("1,0,-1,-1,-1,-1,40,740,50,550"));

    // The next start in the same folders.
    m_manager->restart();
    QVERIFY(m_manager->context->start(nullptr));
    QVERIFY(QTest::qWaitForWindowExposed(&frame()));
    QCOMPARE(frame().geometry(), QRect(40, 50, 700, 500));
    QCOMPARE(frame().leftColumnWidth(), 210);
    QCOMPARE(frame().siteListHeight(), 120);
    QVERIFY(m_manager->prompter.messages.isEmpty());
}

void tst_VenuebookMainFrame::keptPlacementAtStart_data()
{
    QTest::addColumn<QByteArray>("frameWnd");
    QTest::addColumn<QRect>("geometry"); // null: not the kept one
    QTest::addColumn<bool>("maximised");
    QTest::newRow("maximised") << QByteArray("3,0,-1,-1,-1,-1,40,640,50,450") << QRect(40, 50, 600, 400) << true;
    QTest::newRow("kept minimised comes back normal")
        << QByteArray("2,0,-1,-1,-1,-1,40,640,50,450") << QRect(40, 50, 600, 400) << false;
    QTest::newRow("off the screen: ignored")
        << QByteArray("1,0,-1,-1,-1,-1,30000,30700,30000,30500") << QRect() << false;
    QTest::newRow("nine numbers: ignored") << QByteArray("1,0,-1,-1,-1,-1,40,640,50") << QRect() << false;
}

void tst_VenuebookMainFrame::keptPlacementAtStart()
{
    QFETCH(QByteArray, frameWnd);
    QFETCH(QRect, geometry);
    QFETCH(bool, maximised);
    QVERIFY(frame().close());
    platform::ProfileFile file(profile().path());
    QVERIFY(file.setValue(QStringLiteral("Settings"), QStringLiteral("FrameWnd"), frameWnd));
    m_manager->restart();
    QVERIFY(m_manager->context->start(nullptr));
    QVERIFY(frame().isVisible());
    QVERIFY(!frame().isMinimized());
    QCOMPARE(frame().isMaximized(), maximised);
    if (geometry.isNull()) {
        QCOMPARE(frame().size(), MainFrame::DefaultSize);
        QVERIFY(frame().geometry().left() < 30000);
    } else {
        QCOMPARE(frame().normalGeometry(), geometry);
    }
}

void tst_VenuebookMainFrame::failedProfileWriteIsTold()
{
    // A folder where the profile should be: it can be neither read nor replaced.
    QVERIFY(QDir().mkpath(profile().path()));
    QVERIFY(frame().close());
    QVERIFY(!m_manager->prompter.messages.isEmpty());
    for (const auto &shown : m_manager->prompter.messages) {
        QCOMPARE(shown.icon, platform::Prompter::Icon::Exclamation);
        QCOMPARE(shown.title, QStringLiteral("Tarselink Site Manager"));
    }
}

QTEST_MAIN(tst_VenuebookMainFrame)
#include "tst_VenuebookMainFrame.moc"
