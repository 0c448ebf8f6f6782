#include "venuebook/app/MainFrame.h"

#include "venuebook/app/AcceleratorTable.h"
#include "venuebook/app/CommandTable.h"
#include "venuebook/app/FrameCommandIds.h"
#include "venuebook/app/MenuTable.h"
#include "venuebook/app/ProductInfo.h"
#include "venuebook/app/ProgressDialog.h"
#include "venuebook/app/ToolbarIcons.h"
#include "venuebook/app/VenuebookContext.h"
#include "venuebook/app/VenuebookTexts.h"
#include "venuebook/devices/DeviceEditorDialog.h"
#include "venuebook/document/SiteDeviceUsers.h"
#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/dialogs/CreateNewGroupDialog.h"
#include "venuebook/dialogs/GroupEditorDialog.h"
#include "venuebook/dialogs/GroupListPane.h"
#include "venuebook/dialogs/PreferencesDialog.h"
#include "venuebook/dialogs/RemoveDialog.h"
#include "venuebook/dialogs/TransmitDialog.h"
#include "venuebook/groups/GroupChanges.h"
#include "venuebook/groups/GroupEditorSetup.h"
#include "venuebook/groups/TransmitScope.h"
#include "venuebook/messages/RememberedSchedules.h"
#include "venuebook/panes/HeaderPane.h"
#include "venuebook/panes/MessageListPane.h"
#include "venuebook/scheduleforms/MessageFileDialog.h"
#include "venuebook/scheduleforms/NoneFileDialog.h"
#include "venuebook/siteforms/SiteEditorSheet.h"
#include "venuebook/sites/SitePageValues.h"
#include "venuebook/panes/SiteListPane.h"
#include "venuebook/tables/TableFileEdit.h"

#include "tickerbox/Tickerbox.h"

#include "suite/password/forms/SetPasswordDialog.h"

#include "platform/icons/ProgramIcon.h"
#include "platform/widgets/AboutDialog.h"
#include "platform/Cp1252.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace venuebook::app {

namespace {

namespace Id = FrameCommandIds;

} // namespace

MainFrame::MainFrame(VenuebookContext &context) : m_context(context)
{
    setObjectName(QStringLiteral("KTRVenuebook"));
    setWindowTitle(VenuebookTexts::Title);
    setWindowIcon(platform::icons::programIcon(platform::icons::Program::Venuebook));
    createActions();
    createMenus();
    createToolbar();
    createPanes();
    createStatusPanes();
    resize(DefaultSize);
    updateCommandStates();
}

MainFrame::~MainFrame()
{
    // The panes and the focus tracking call back into the frame: they go while it is whole.
    disconnect(qApp, nullptr, this, nullptr);
    delete takeCentralWidget();
}

void MainFrame::createActions()
{
    for (const CommandInfo &command : CommandTable::all()) {
        auto *action = new QAction(command.caption, this);
        action->setData(command.id);
        action->setObjectName(QStringLiteral("command%1").arg(command.id));
        action->setStatusTip(command.statusText);
        // A button's text and name are the caption alone: the accelerator is its shortcut's.
        const QString plain = CommandTable::plainCaption(command.caption);
        action->setIconText(plain);
        action->setToolTip(plain);
        action->setIcon(ToolbarIcons::of(command.id));
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        m_actions.insert(id, action);
    }
    QHash<int, QList<QKeySequence>> shortcuts;
    for (const Accelerator &accelerator : AcceleratorTable::all())
        shortcuts[accelerator.commandId].append(QKeySequence(accelerator.key));
    // The frame holds the commands with keys, so that the keys work wherever in it the focus is.
    for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it) {
        QAction *action = m_actions.value(it.key());
        action->setShortcuts(it.value());
        addAction(action);
    }
    for (int id : {Id::ViewToolbar, Id::ViewStatusBar}) {
        m_actions.value(id)->setCheckable(true);
        m_actions.value(id)->setChecked(true);
    }
}

void MainFrame::createMenus()
{
    // A menu makes its entries when it first opens: until then no one sees them, and the keys
    // of their commands work through the frame.
    for (const MenuPopup &popup : MenuTable::menuBar()) {
        QMenu *menu = menuBar()->addMenu(popup.caption);
        connect(menu, &QMenu::aboutToShow, this, [this, menu, commands = popup.commands] {
            for (int id : commands) {
                if (id == 0)
                    menu->addSeparator();
                else
                    menu->addAction(m_actions.value(id));
            }
        }, Qt::SingleShotConnection);
        connect(menu, &QMenu::aboutToShow, this, &MainFrame::updateCommandStates);
    }
}

void MainFrame::createToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(ToolbarIcons::Width, ToolbarIcons::Height));
    for (int id : MenuTable::toolbar()) {
        if (id == 0)
            m_toolbar->addSeparator();
        else
            m_toolbar->addAction(m_actions.value(id));
    }
    connect(m_toolbar, &QToolBar::visibilityChanged, this, &MainFrame::updateCommandStates);
}

void MainFrame::createPanes()
{
    const suite::profile::VenuebookReading profile = m_context.profile().read();
    m_xSplit = profile.xSplit();
    m_ySplit = profile.ySplit();

    m_columns = new QSplitter(Qt::Horizontal, this);
    m_columns->setObjectName(QStringLiteral("columns"));
    m_columns->setChildrenCollapsible(false);
    m_leftPanes = new QSplitter(Qt::Vertical, m_columns);
    m_leftPanes->setObjectName(QStringLiteral("leftPanes"));
    m_leftPanes->setChildrenCollapsible(false);

    new panes::HeaderPane(m_leftPanes);
    m_siteList = new panes::SiteListPane(m_leftPanes);
    connect(m_siteList, &QListWidget::itemSelectionChanged, this, &MainFrame::updateCommandStates);
    connect(m_siteList, &panes::SiteListPane::openSiteRequested, this, [this](std::optional<int> site) {
        if (!isBusy())
            openSite(site);
    });
    // The group list and the message pane need the document; they join once there is one.
    m_panes = {m_siteList};
    m_siteList->setFocusPolicy(Qt::StrongFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { paneFocused(now); });
    m_leftPanes->setStretchFactor(0, 0);
    m_leftPanes->setStretchFactor(1, 0);
    m_columns->setStretchFactor(0, 0);
    setCentralWidget(m_columns);
}

void MainFrame::createStatusPanes()
{
    m_messagePane = new QLabel(VenuebookTexts::Ready, this);
    m_messagePane->setObjectName(QStringLiteral("messageText"));
    m_statusPane = new QLabel(this);
    m_statusPane->setObjectName(QStringLiteral("statusPane"));
    m_statusPane->setFixedWidth(StatusPaneWidth);
}

void MainFrame::placeStatusBar()
{
    if (m_statusBar)
        return;
    // A status bar measures its font when made: made here, after the frame and its document,
    // it leaves them to be built while the fonts load.
    m_statusBar = statusBar();
    m_statusBar->addWidget(m_messagePane, 1);
    m_statusBar->addPermanentWidget(m_statusPane);
}

void MainFrame::setDocument(document::VenuebookDocument *document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    m_siteList->setDocument(document);
    placeDocumentPanes();
    m_statusPane->setText(document ? document->messageStatus() : QString());
    if (document) {
        connect(document, &document::VenuebookDocument::sitesChanged, this, &MainFrame::updateCommandStates);
        connect(document, &document::VenuebookDocument::messageStatusChanged, m_statusPane, &QLabel::setText);
        connect(document, &document::VenuebookDocument::busyChanged, this, &MainFrame::setBusy);
    }
    updateCommandStates();
}

int MainFrame::leftColumnWidth() const
{
    const QList<int> sizes = m_columns->sizes();
    return m_columns->width() > 0 && !sizes.isEmpty() && sizes.first() > 0 ? sizes.first() : m_xSplit;
}

int MainFrame::siteListHeight() const
{
    const QList<int> sizes = m_leftPanes->sizes();
    return m_leftPanes->height() > 0 && sizes.size() > 1 && sizes.at(1) > 0 ? sizes.at(1) : m_ySplit;
}

QString MainFrame::messagePaneText() const
{
    const QString shown = m_statusBar ? m_statusBar->currentMessage() : QString();
    return shown.isEmpty() ? m_messagePane->text() : shown;
}

QString MainFrame::statusPaneText() const
{
    return m_statusPane->text();
}

QString MainFrame::helpPath() const
{
    return QDir(m_context.programFolder()).filePath(QString::fromLatin1(VenuebookContext::HelpFile));
}

bool MainFrame::isBusy() const
{
    return m_document && m_document->isBusy();
}

bool MainFrame::commandEnabled(int id) const
{
    switch (id) {
    case Id::Transmit: return m_document && !m_document->siteEntries().isEmpty();
    case Id::NewSite:
    case Id::NewGroup: return m_document != nullptr;
    case Id::OpenSite: return m_document && !m_siteList->selectedSites().isEmpty();
    case Id::OpenGroup: return m_groupList && m_groupList->hasSelection();
    case Id::Add: return m_document && !m_siteList->selectedSites().isEmpty();
    case Id::Insert:
    case Id::Replace:
    case Id::Schedule: return m_messageList && m_messageList->hasSelection();
    case Id::Remove:
        if (activePane() == m_siteList)
            return m_document && !m_siteList->selectedSites().isEmpty();
        if (m_messageList && activePane() == m_messageList)
            return m_messageList->hasSelection();
        return activePane() == m_groupList && m_groupList && m_groupList->hasSelection();
    case Id::HelpContents:
    case Id::Help: return QFileInfo(helpPath()).isFile();
    default: return true;
    }
}

void MainFrame::updateCommandStates()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(commandEnabled(it.key()));
    m_actions.value(Id::ViewToolbar)->setChecked(m_toolbar && m_toolbar->isVisibleTo(this));
    // Till the status bar is placed, it stands to be shown.
    m_actions.value(Id::ViewStatusBar)->setChecked(!m_statusBar || m_statusBar->isVisibleTo(this));
}

void MainFrame::setBusy(bool busy)
{
    setEnabled(!busy);
    // The progress dialog is the one window that takes input while a transmission runs.
    if (ProgressDialog *progress = m_context.progress(); busy && progress && progress->isVisible())
        progress->setEnabled(true);
    updateCommandStates();
}

void MainFrame::runCommand(int id)
{
    if (isBusy())
        return;
    updateCommandStates();
    QAction *action = m_actions.value(id);
    if (!action || !action->isEnabled())
        return;
    switch (id) {
    case Id::Transmit: transmit(); break;
    case Id::Exit: close(); break;
    case Id::ConnectionDevice: connectionDevice(); break;
    case Id::CounterFile: counterFile(); break;
    case Id::NewsFile: newsFile(); break;
    case Id::AutomodeFile: tableFile(tables::TableKind::Automode); break;
    case Id::TuneFile: tableFile(tables::TableKind::Tune); break;
    case Id::SetPassword: setPassword(); break;
    case Id::Edit: editMessages(); break;
    case Id::Copy: forwardToFocus("copy()"); break;
    case Id::Paste: forwardToFocus("paste()"); break;
    case Id::Cut: forwardToFocus("cut()"); break;
    case Id::Undo: forwardToFocus("undo()"); break;
    case Id::NewSite: newSite(); break;
    case Id::OpenSite: {
        const QList<int> selected = m_siteList->selectedSites();
        openSite(selected.isEmpty() ? std::nullopt : std::optional<int>(selected.first()));
        break;
    }
    case Id::NewGroup: newGroup(); break;
    case Id::OpenGroup: m_groupList->openGroup(); break;
    case Id::Remove: removeFromActivePane(); break;
    case Id::Preferences: preferences(); break;
    case Id::Add: addMessages(); break;
    case Id::Insert: m_messageList->insertMessages(); break;
    case Id::Replace: m_messageList->replaceMessage(); break;
    case Id::Schedule: m_messageList->scheduleMessages(); break;
    case Id::SelectAll: selectInActivePane(true); break;
    case Id::DeselectAll: selectInActivePane(false); break;
    case Id::SwitchPane: switchPane(1); break;
    case Id::PreviousPane: switchPane(-1); break;
    case Id::ViewToolbar: m_toolbar->setVisible(!m_toolbar->isVisible()); break;
    case Id::ViewStatusBar:
        placeStatusBar();
        m_statusBar->setVisible(!m_statusBar->isVisible());
        break;
    case Id::HelpContents:
    case Id::Help: help(); break;
    case Id::About: about(); break;
    default: break;
    }
    updateCommandStates();
}

QWidget *MainFrame::activePane() const
{
    return m_panes.value(m_activePane);
}

void MainFrame::selectInActivePane(bool select)
{
    if (activePane() == m_siteList) {
        if (select)
            m_siteList->selectAllSites();
        else
            m_siteList->deselectAllSites();
    } else if (m_groupList && activePane() == m_groupList) {
        if (select)
            m_groupList->selectAll();
        else
            m_groupList->deselectAll();
    } else if (m_messageList && activePane() == m_messageList) {
        if (select)
            m_messageList->selectAllMessages();
        else
            m_messageList->deselectAllMessages();
    }
}

QString MainFrame::pastSchedulesPath() const
{
    return QDir(m_document->installFolder()).filePath(messages::RememberedSchedules::FileName);
}

void MainFrame::addMessages()
{
    scheduleforms::MessageFileDialog dialog(QStringLiteral("Add Messages"),
                                            scheduleforms::MessageFileDialog::Selection::Multiple, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.chosenFiles();
    if (chosen.isEmpty())
        return;
    if (!m_context.profile().read().saveSchedule()) {
        m_document->addMessages(m_siteList->selectedSites(), chosen);
        return;
    }
    const messages::RememberedSchedules remembered{platform::ProfileFile(pastSchedulesPath())};
    m_document->addMessages(m_siteList->selectedSites(), chosen, [&remembered](suite::sitestore::MsgInfo &message) {
        suite::sitestore::MsgListItem item(message);
        remembered.recall(item);
        item.copyTo(message);
    });
}

void MainFrame::placeDocumentPanes()
{
    if (!m_document || m_groupList)
        return;
    m_messageList = new panes::MessageListPane(
        *m_document,
        {{m_context.prompter(), m_context.starter(), m_context.profile(), m_document->installFolder(),
          pastSchedulesPath(), platform::FileLock::DefaultWait, &m_context.storeVerdict()},
         m_context.clock(),
         [this] { return m_siteList->selectedSites(); },
         [this](const QStringList &fileNames) {
             dialogs::RemoveDialog dialog(QStringLiteral("Messages"), fileNames, this);
             return dialog.exec() == QDialog::Accepted;
         },
         [this](const QList<QByteArray> &siteNames) { m_document->markUnsent(siteNames); },
         {}});
    m_messageList->setObjectName(QStringLiteral("messagePane"));
    connect(m_messageList, &panes::MessageListPane::selectionMoved, this, &MainFrame::updateCommandStates);

    m_groupChanges = std::make_unique<groups::GroupChanges>(m_document->installFolder(), m_context.profile(),
                                                            platform::FileLock::DefaultWait, &m_context.storeVerdict());
    m_groupList = new dialogs::GroupListPane(*m_document, *m_groupChanges, m_context.prompter());
    m_groupList->setFocusPolicy(Qt::StrongFocus);
    connect(m_groupList, &dialogs::GroupListPane::selectionChanged, this, &MainFrame::groupsSelected);
    m_panes = {m_siteList, m_groupList, m_messageList};

    // Until the window is first laid out the splitters have only the sizes they are given. A
    // change of the window's size goes to the group list and the message pane.
    const int left = m_columns->isVisible() ? leftColumnWidth() : m_xSplit;
    const int sites = m_leftPanes->isVisible() ? siteListHeight() : m_ySplit;
    m_columns->addWidget(m_messageList);
    m_columns->setStretchFactor(1, 1);
    m_columns->setSizes({left, MessagePaneWidth});
    m_leftPanes->addWidget(m_groupList);
    m_leftPanes->setStretchFactor(2, 1);
    m_leftPanes->setSizes({HeaderHeight, sites, sites});
}

void MainFrame::groupsSelected(const QStringList &groups)
{
    m_siteList->refill(groups);
    if (m_document)
        m_document->refreshMessages({});
    updateCommandStates();
}

bool MainFrame::editSite(suite::sitestore::SiteInfo &site, bool tickerSite, document::NewSiteChoices &choices)
{
    siteforms::SiteEditorServices services{m_context.prompter(), m_context.profile(), m_document->siteEntries(),
                                           [this]() -> std::optional<sites::CreatedGroup> {
                                               dialogs::CreateNewGroupDialog dialog(this);
                                               if (dialog.exec() != QDialog::Accepted)
                                                   return std::nullopt;
                                               return sites::CreatedGroup{dialog.name(), dialog.joins()};
                                           },
                                           [this](const schedules::NoneFileChoice::Kind &kind) {
                                               scheduleforms::NoneFileDialog dialog(kind, this);
                                               dialog.exec();
                                               return siteforms::FileChoice{dialog.outcome(), dialog.chosenFile()};
                                           },
                                           [this] { help(); }};
    siteforms::SiteEditorSheet sheet(site, tickerSite, std::move(services), this);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    site = sheet.site();
    choices = sheet.choices();
    return true;
}

void MainFrame::newSite()
{
    if (!m_document->haveDefaultDevice([this] { connectionDevice(); }))
        return;
    suite::sitestore::SiteInfo site = sites::newSiteRecord(m_context.profile().read());
    document::NewSiteChoices choices;
    // The editor stays open until the site is stored or the user gives up.
    while (editSite(site, false, choices)) {
        if (m_document->storeNewSite(site, choices))
            return;
    }
}

void MainFrame::openSite(std::optional<int> siteIndex)
{
    if (!siteIndex) {
        newSite();
        return;
    }
    if (*siteIndex < 0 || *siteIndex >= m_document->siteEntries().size())
        return;
    const QByteArray name = m_document->siteEntries().at(*siteIndex).siteName;
    std::optional<suite::sitestore::SiteInfo> site = m_document->readSite(name);
    if (!site)
        return;
    document::NewSiteChoices choices;
    while (editSite(*site, name == m_document->tickerSite(), choices)) {
        if (m_document->storeOpenedSite(name, *site, choices))
            return;
    }
}

void MainFrame::newGroup()
{
    dialogs::GroupEditorDialog editor(groups::GroupEditorSetup::forNewGroup(m_document->siteEntries(),
                                                                            m_siteList->selectedSites()),
                                      *m_groupChanges, m_context.prompter(), this);
    if (editor.exec() == QDialog::Accepted)
        m_document->refreshAll();
}

void MainFrame::removeFromActivePane()
{
    if (activePane() == m_siteList)
        removeSites();
    else if (m_groupList && activePane() == m_groupList)
        m_groupList->removeGroups();
    else if (m_messageList && activePane() == m_messageList)
        m_messageList->removeMessages();
}

void MainFrame::removeSites()
{
    const QList<int> selected = m_siteList->selectedSites();
    QStringList names;
    for (const int index : selected)
        names.append(platform::Cp1252::toUnicode(m_document->siteEntries().at(index).siteName));
    dialogs::RemoveDialog dialog(QStringLiteral("Sites"), names, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_document->removeSites(selected);
    QApplication::restoreOverrideCursor();
}

void MainFrame::preferences()
{
    dialogs::PreferencesDialog dialog(m_context.profile(), m_context.prompter(), this);
    dialog.exec();
}

void MainFrame::switchPane(int step)
{
    const int count = int(m_panes.size());
    m_activePane = ((m_activePane + step) % count + count) % count;
    m_panes.at(m_activePane)->setFocus(Qt::OtherFocusReason);
}

void MainFrame::paneFocused(QWidget *now)
{
    for (int i = 0; now && i < m_panes.size(); ++i) {
        if (m_panes.at(i) == now || m_panes.at(i)->isAncestorOf(now)) {
            m_activePane = i;
            return;
        }
    }
}

void MainFrame::connectionDevice()
{
    if (!m_context.password().pass())
        return;
    devices::DeviceEditorDialog dialog(m_context.profile(), m_context.deviceUsers(), m_context.prompter(),
                                       m_context.programFolder(), this);
    dialog.exec();
}

void MainFrame::counterFile()
{
    if (!m_context.password().pass())
        return;
    // The editor tells the user itself what went wrong with the file.
    EditCounterFile(this);
}

void MainFrame::newsFile()
{
    if (!m_context.password().pass())
        return;
    // The editor tells the user itself what went wrong with the file.
    EditNewsFile(this);
}

void MainFrame::tableFile(tables::TableKind kind)
{
    if (!m_context.password().pass())
        return;
    tables::EditTableFile(kind, m_context.prompter(), this);
}

void MainFrame::transmit()
{
    if (!m_document)
        return;
    // The document asks for the password first, then the dialog names the sites.
    m_document->transmit([this]() -> std::optional<QList<int>> {
        const QList<int> listed = m_siteList->listedSites();
        const QList<int> selected = m_siteList->selectedSites();
        dialogs::TransmitDialog dialog(groups::TransmitScopes::preset(listed.size(), selected.size()), this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return groups::TransmitScopes::sitesIn(dialog.scope(), m_document->siteEntries().size(), listed, selected);
    });
}

void MainFrame::editMessages()
{
    // The selected messages open in the editor; with none it starts empty.
    if (m_messageList && m_messageList->hasSelection()) {
        m_messageList->editMessages();
        return;
    }
    const platform::StartResult result = m_context.starter().start(
        QString::fromLatin1(VenuebookContext::EditorProgram), {}, platform::ShowState::Normal);
    if (!result.started)
        m_context.prompter().message(VenuebookTexts::EditorNotStarted.arg(result.error),
                                     platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                                     VenuebookTexts::Title);
}

void MainFrame::setPassword()
{
    if (!m_context.password().pass())
        return;
    suite::password::forms::SetPasswordDialog dialog(m_context.passwordStore(), m_context.prompter(), this);
    dialog.setMaxLength(MaxPasswordLength);
    dialog.exec();
}

void MainFrame::help()
{
    if (!m_context.prompter().shellOpen(helpPath()))
        m_context.prompter().message(VenuebookTexts::HelpNotOpened.arg(QDir::toNativeSeparators(helpPath())),
                                     platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                                     VenuebookTexts::Title);
}

void MainFrame::about()
{
    platform::AboutDialog dialog(ProductInfo::all(), this);
    dialog.exec();
}

void MainFrame::forwardToFocus(const char *method)
{
    // The edit keys belong to the control that has the focus, when it edits.
    QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus) && focus->metaObject()->indexOfMethod(method) >= 0)
        QMetaObject::invokeMethod(focus, QByteArray(method).chopped(2).constData());
}

void MainFrame::showAs(const FrameShow &show)
{
    placeStatusBar();
    if (show.normal)
        setGeometry(*show.normal);
    switch (show.mode) {
    case FrameShow::Mode::Normal: this->show(); break;
    case FrameShow::Mode::Maximized: showMaximized(); break;
    case FrameShow::Mode::Minimized: showMinimized(); break;
    case FrameShow::Mode::MinimizedNoActivate:
        setAttribute(Qt::WA_ShowWithoutActivating);
        showMinimized();
        break;
    }
}

suite::profile::WindowPlacement MainFrame::placement() const
{
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    return FramePlacement::of(windowState(), normal);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    if (isBusy()) {
        event->ignore();
        return;
    }
    m_context.tellProfileResult(m_context.profile().setSplits(leftColumnWidth(), siteListHeight()));
    m_context.tellProfileResult(m_context.profile().setFrameWindow(placement()));
    event->accept();
}

void MainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized())
        emit restored();
}

} // namespace venuebook::app
