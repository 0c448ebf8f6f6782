#include "quillpad/app/MainFrame.h"

#include "quillpad/app/AcceleratorTable.h"
#include "quillpad/app/FrameCommandIds.h"
#include "quillpad/app/MessageWindow.h"
#include "quillpad/app/QuillpadContext.h"
#include "quillpad/app/QuillpadTexts.h"
#include "quillpad/app/ToolbarPictures.h"
#include "quillpad/app/TransmitDialog.h"
#include "quillpad/insert/SnippetCaptureDialog.h"
#include "quillpad/settings/Edseries.h"
#include "quillpad/settings/ProductInfo.h"
#include "platform/icons/ProgramIcon.h"
#include "platform/widgets/AboutDialog.h"
#include "quillpad/settings/QuillpadProfile.h"
#include "quillpad/settings/forms/CustomizeDialog.h"

#include "suite/password/forms/SetPasswordDialog.h"

#include "platform/MenuCaption.h"
#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace quillpad::app {

namespace {

namespace Id = FrameCommandIds;

// The show commands of a window placement.
constexpr int ShowMaximized = suite::profile::WindowPlacement::ShowMaximized;

// The commands a message window answers beside its code commands.
bool needsMessage(int id)
{
    switch (id) {
    case Id::Close:
    case Id::Save:
    case Id::SaveAs:
    case Id::Simulate:
    case Id::Transmit:
    case Id::Customize:
    case Id::SetPassword:
    case Id::Cascade:
    case Id::Tile:
    case Id::ArrangeIcons:
        return true;
    default:
        return id >= Id::FirstSnippet && id <= Id::LastSnippet;
    }
}

bool alwaysEnabled(int id)
{
    switch (id) {
    case Id::New:
    case Id::Open:
    case Id::PrintSetup:
    case Id::Exit:
    case Id::ViewToolbar:
    case Id::ViewStatusBar:
    case Id::HelpContents:
    case Id::About:
        return true;
    default:
        return false;
    }
}

std::optional<edit::EditCommand> editCommandOf(int id)
{
    switch (id) {
    case Id::Undo: return edit::EditCommand::Undo;
    case Id::Cut: return edit::EditCommand::Cut;
    case Id::Copy:
    case Id::SnippetCapture: return edit::EditCommand::Copy;
    case Id::Paste: return edit::EditCommand::Paste;
    case Id::Find:
    case Id::FindAgainDown:
    case Id::FindAgainUp: return edit::EditCommand::Find;
    case Id::Replace: return edit::EditCommand::Replace;
    case Id::Print: return edit::EditCommand::Print;
    case Id::PrintPreview: return edit::EditCommand::PrintPreview;
    default: return std::nullopt;
    }
}

// The object name a command's action goes by.
QString commandName(int id)
{
    return QLatin1String("command") + QString::number(id);
}

} // namespace

MainFrame::MainFrame(QuillpadContext &context)
    : m_context(context), m_area(new QMdiArea(this)), m_printing(context.programFolder())
{
    setWindowTitle(QuillpadTexts::Title);
    setWindowIcon(platform::icons::programIcon(platform::icons::Program::Quillpad));
    setObjectName(QStringLiteral("KTRMessageQuillpad"));
    setAcceptDrops(true);
    m_area->setObjectName(QStringLiteral("messageArea"));
    setCentralWidget(m_area);
    createActions();
    createToolbar();
    createStatusPanes();
    refreshRecentFiles();
    connect(m_area, &QMdiArea::subWindowActivated, this, &MainFrame::activeMessageChanged);
    activeMessageChanged();
}

MainFrame::~MainFrame()
{
    // The message windows use the frame's services while they go.
    m_closingDown = true;
    qDeleteAll(findChildren<MessageWindow *>());
}

void MainFrame::createActions()
{
    QList<int> ids = MenuTable::commandIds(MenuTable::message()) + MenuTable::commandIds(MenuTable::noMessage());
    for (const Accelerator &accelerator : AcceleratorTable::all())
        ids.append(accelerator.commandId);
    QHash<int, QString> captions;
    const std::function<void(const QList<MenuEntry> &)> collect = [&](const QList<MenuEntry> &entries) {
        for (const MenuEntry &entry : entries) {
            if (entry.kind == MenuEntry::Kind::Command && !captions.contains(entry.commandId))
                captions.insert(entry.commandId, entry.caption);
            collect(entry.entries);
        }
    };
    collect(MenuTable::message());
    collect(MenuTable::noMessage());

    for (int id : ids) {
        if (m_actions.contains(id))
            continue;
        auto *action = new QAction(captions.value(id), this);
        action->setData(id);
        action->setObjectName(commandName(id));
        action->setShortcutContext(Qt::WindowShortcut);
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
    for (int id : MenuTable::toolbar()) {
        if (id != 0)
            m_actions.value(id)->setIcon(ToolbarPictures::of(id));
    }

    for (int i = 0; i < document::RecentFileList::Size; ++i) {
        auto *recent = new QAction(this);
        recent->setObjectName(commandName(Id::FirstRecentFile + i));
        connect(recent, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_recentActions.append(recent);
    }
    m_noRecentFile = new QAction(QStringLiteral("Recent File"), this);
    m_noRecentFile->setEnabled(false);
}

QList<QMenu *> MainFrame::createMenus(const QList<MenuEntry> &bar)
{
    QList<QMenu *> menus;
    for (int place = 0; place < bar.size(); ++place) {
        auto *menu = new QMenu(bar.at(place).caption, this);
        // Before the check marks are brought up to date: they show the codes at the caret.
        if (&bar == &MenuTable::message() && place == MenuTable::CharactersPopup) {
            connect(menu, &QMenu::aboutToShow, this, [this] {
                if (m_active)
                    m_active->codes().scanCodeState();
            });
        }
        addEntriesWhenShown(menu, bar.at(place).entries);
        menus.append(menu);
    }
    return menus;
}

void MainFrame::addEntriesWhenShown(QMenu *menu, const QList<MenuEntry> &entries)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu, entries] { addEntries(menu, entries); },
            Qt::SingleShotConnection);
    connect(menu, &QMenu::aboutToShow, this, &MainFrame::updateCommandStates);
}

void MainFrame::addEntries(QMenu *menu, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Command:
            menu->addAction(m_actions.value(entry.commandId));
            break;
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Popup:
            addEntriesWhenShown(menu->addMenu(entry.caption), entry.entries);
            break;
        case MenuEntry::Kind::RecentFiles:
            menu->addAction(m_noRecentFile);
            menu->addActions(m_recentActions);
            break;
        }
    }
}

void MainFrame::createToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(ToolbarPictures::Width, ToolbarPictures::Height));
    for (int id : MenuTable::toolbar()) {
        if (id == 0) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction *action = m_actions.value(id);
        // Before its button is made, which would otherwise be told of the change.
        action->setToolTip(platform::withoutMnemonicMarks(action->text()));
        m_toolbar->addAction(action);
    }
    connect(m_toolbar, &QToolBar::visibilityChanged, m_actions.value(Id::ViewToolbar), &QAction::setChecked);
}

void MainFrame::createStatusPanes()
{
    m_messagePane = new QLabel(this);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    m_caretPane = new QLabel(this);
    m_caretPane->setObjectName(QStringLiteral("caretPane"));
    m_overwritePane = new QLabel(this);
    m_overwritePane->setObjectName(QStringLiteral("overwritePane"));
}

void MainFrame::placeStatusBar()
{
    if (m_statusBar)
        return;
    // The status bar and its panes measure their font: placed when the frame first shows, they
    // leave the frame and its first message to be built while the fonts load.
    m_caretPane->setMinimumWidth(m_caretPane->fontMetrics().horizontalAdvance(QStringLiteral("Line: 00000   Col: 0000")));
    m_overwritePane->setMinimumWidth(m_overwritePane->fontMetrics().horizontalAdvance(QStringLiteral("OVR ")));
    m_statusBar = statusBar();
    m_statusBar->addWidget(m_messagePane, 1);
    m_statusBar->addPermanentWidget(m_caretPane);
    m_statusBar->addPermanentWidget(m_overwritePane);
}

const QList<QMenu *> &MainFrame::menusFor(bool messageOpen)
{
    QList<QMenu *> &menus = messageOpen ? m_messageMenus : m_noMessageMenus;
    if (menus.isEmpty())
        menus = createMenus(messageOpen ? MenuTable::message() : MenuTable::noMessage());
    return menus;
}

void MainFrame::showMenuBar(const QList<QMenu *> &menus)
{
    if (!menuBar()->actions().isEmpty() && menuBar()->actions().first() == menus.first()->menuAction())
        return;
    menuBar()->clear();
    for (QMenu *menu : menus)
        menuBar()->addMenu(menu);
}

QList<MessageWindow *> MainFrame::messages() const
{
    QList<MessageWindow *> windows;
    for (QMdiSubWindow *window : m_area->subWindowList())
        if (auto *message = qobject_cast<MessageWindow *>(window); message && !message->isClosing())
            windows.append(message);
    return windows;
}

MessageWindow *MainFrame::activeMessage() const
{
    return m_active;
}

void MainFrame::activeMessageChanged()
{
    if (m_closingDown)
        return;
    auto *active = qobject_cast<MessageWindow *>(m_area->activeSubWindow());
    m_active = active && !active->isClosing() ? active : nullptr;
    // The frame opens its first message before it shows: what shows the active message waits.
    if (!m_shown)
        return;
    showMenuBar(menusFor(!messages().isEmpty()));
    setWindowTitle(m_active ? QStringLiteral("%1 - %2").arg(QuillpadTexts::Title, m_active->document().title())
                            : QuillpadTexts::Title);
    showIdleText();
    updateCaretPanes();
    updateCommandStates();
}

void MainFrame::showIdleText()
{
    m_messagePane->setText(m_active && !m_active->codes().codesShown() ? QuillpadTexts::CodesHidden
                                                                       : QuillpadTexts::Ready);
}

void MainFrame::updateCaretPanes()
{
    m_caretPane->setText(m_active ? m_active->caretText() : QString());
    m_overwritePane->setText(m_active && m_active->edit().overwriteMode() ? QStringLiteral("OVR") : QString());
}

QString MainFrame::messagePaneText() const
{
    return m_messagePane->text();
}

QString MainFrame::caretPaneText() const
{
    return m_caretPane->text();
}

QString MainFrame::overwritePaneText() const
{
    return m_overwritePane->text();
}

bool MainFrame::isEnabled(int id) const
{
    if (alwaysEnabled(id))
        return true;
    if (id == Id::SpellCheck || id == Id::NextPane || id == Id::PreviousPane || !m_active)
        return false;
    if (id >= Id::FirstSnippet && id <= Id::LastSnippet)
        return m_active->codes().codesShown() && m_context.snippets().exists(id - Id::FirstSnippet + 1);
    if (needsMessage(id))
        return true;
    if (const std::optional<edit::EditCommand> command = editCommandOf(id)) {
        const bool available = m_active->edit().isCommandAvailable(*command);
        return (id == Id::FindAgainDown || id == Id::FindAgainUp) ? available && !m_findText.isEmpty() : available;
    }
    return commands::CodeCommands::handles(id) && m_active->codes().state(id).enabled;
}

void MainFrame::updateCommandStates()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const int id = it.key();
        QAction *action = it.value();
        action->setEnabled(isEnabled(id));
        if (commands::CodeCommands::handles(id)) {
            // Only a checked code command shows a check mark.
            const bool checked = m_active && m_active->codes().state(id).checked;
            action->setCheckable(checked);
            action->setChecked(checked);
        }
    }
    m_actions.value(Id::ViewToolbar)->setChecked(m_toolbar && m_toolbar->isVisibleTo(this));
    // Till the status bar is placed, it stands to be shown.
    m_actions.value(Id::ViewStatusBar)->setChecked(!m_statusBar || m_statusBar->isVisibleTo(this));
}

void MainFrame::refreshRecentFiles()
{
    const QStringList paths = m_context.recentFiles().paths();
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction *recent = m_recentActions.at(i);
        const bool listed = i < paths.size();
        recent->setVisible(listed);
        if (listed) {
            QString shown = QDir::toNativeSeparators(paths.at(i));
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace(QLatin1Char('&'), QStringLiteral("&&"))));
        }
    }
    m_noRecentFile->setVisible(paths.isEmpty());
}

MessageWindow *MainFrame::newMessage()
{
    return addMessageWindow(document::MessageDocument::untitled(++m_untitledCount));
}

MessageWindow *MainFrame::addMessageWindow(document::MessageDocument document)
{
    const auto profile = m_context.profile().read();
    const int earlier = int(m_area->subWindowList().size());
    auto *window = new MessageWindow(std::move(document),
                                     {m_context.prompter(), &m_context.icons(), m_context.masks(),
                                      m_context.codeDialogs(), m_context.optionDialogs(), m_context.programFolder(),
                                      profile.defaultFont(), profile.pointSize()},
                                     *m_area);
    connect(window, &MessageWindow::caretMoved, this, [this, window] {
        if (window == m_active) {
            updateCaretPanes();
            showIdleText();
        }
    });
    connect(window, &MessageWindow::commandStateChanged, this, [this, window] {
        if (window == m_active) {
            updateCommandStates();
            updateCaretPanes();
            showIdleText();
        }
    });
    connect(window, &MessageWindow::describes, this, [this, window](const QString &text) {
        if (window == m_active)
            m_messagePane->setText(text);
    });
    connect(window, &MessageWindow::saved, this, [this](const QString &path) {
        rememberRecentFile(path);
        activeMessageChanged();
    });
    connect(window, &MessageWindow::closing, this, &MainFrame::activeMessageChanged);
    connect(window, &QObject::destroyed, this, [this] { activeMessageChanged(); });
    // Its title bar shows the program's icon, not the style's stand-in.
    window->setWindowIcon(windowIcon());
    placeNewWindow(window, earlier);
    window->show();
    window->edit().setFocus();
    m_area->setActiveSubWindow(window);
    activeMessageChanged();
    return window;
}

MessagePrinting *MainFrame::printing()
{
    MessagePrinting *printing = m_printing.printing();
    if (!printing)
        m_context.prompter().message(m_printing.errorString(), platform::Prompter::Buttons::Ok,
                                     platform::Prompter::Icon::Exclamation, QuillpadTexts::Title);
    return printing;
}

void MainFrame::placeNewWindow(MessageWindow *window, int earlier)
{
    // Before the frame is first shown its area has no size yet: the frame places the window
    // when it shows.
    if (!isVisible())
        return;
    const QSize area = m_area->maximumViewportSize();
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QSize least = area / 2;
    int offset = earlier * step;
    if (area.width() - offset < least.width() || area.height() - offset < least.height())
        offset = 0;
    window->setGeometry(QRect(QPoint(offset, offset), area - QSize(offset, offset)));
}

MessageWindow *MainFrame::openMessage(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (MessageWindow *window : messages()) {
        if (window->document().path() == absolute) {
            m_area->setActiveSubWindow(window);
            return window;
        }
    }
    document::DocumentOpening opening = document::MessageDocument::open(absolute);
    if (!opening.document) {
        m_context.prompter().message(opening.error, platform::Prompter::Buttons::Ok,
                                     opening.notAMessage ? platform::Prompter::Icon::Information
                                                         : platform::Prompter::Icon::Exclamation,
                                     QuillpadTexts::Title);
        return nullptr;
    }
    MessageWindow *window = addMessageWindow(std::move(*opening.document));
    rememberRecentFile(absolute);
    return window;
}

void MainFrame::rememberRecentFile(const QString &path)
{
    if (!m_context.recentFiles().add(path))
        m_context.prompter().message(m_context.recentFiles().errorString(), platform::Prompter::Buttons::Ok,
                                     platform::Prompter::Icon::Exclamation, QuillpadTexts::Title);
    refreshRecentFiles();
}

void MainFrame::openDroppedFiles(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            openMessage(url.toLocalFile());
}

void MainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    openDroppedFiles(event->mimeData()->urls());
}

void MainFrame::runCommand(int id)
{
    updateCommandStates();
    QAction *action = m_actions.value(id);
    if (!action || !action->isEnabled())
        return;
    MessageWindow *active = m_active;
    switch (id) {
    case Id::New: newMessage(); break;
    case Id::Open: openByDialog(); break;
    case Id::Close: active->close(); break;
    case Id::Save: active->save(); break;
    case Id::SaveAs: active->saveAs(); break;
    case Id::Print: print(); break;
    case Id::PrintPreview: printPreview(); break;
    case Id::PrintSetup: printSetup(); break;
    case Id::Exit: close(); break;
    case Id::Undo: active->edit().undo(); break;
    case Id::Cut: active->edit().cut(); break;
    case Id::Copy: active->edit().copy(); break;
    case Id::Paste: active->edit().paste(); break;
    case Id::Find: find(); break;
    case Id::FindAgainDown: findAgain(false); break;
    case Id::FindAgainUp: findAgain(true); break;
    case Id::Replace: replace(); break;
    case Id::Customize: customize(); break;
    case Id::SetPassword: setPassword(); break;
    case Id::ViewToolbar: m_toolbar->setVisible(!m_toolbar->isVisible()); break;
    case Id::ViewStatusBar:
        placeStatusBar();
        m_statusBar->setVisible(!m_statusBar->isVisible());
        break;
    case Id::Cascade: m_area->cascadeSubWindows(); break;
    case Id::Tile: m_area->tileSubWindows(); break;
    case Id::ArrangeIcons: break; // the area lines up minimised windows itself
    case Id::HelpContents: helpContents(); break;
    case Id::About: about(); break;
    case Id::Simulate: simulate(); break;
    case Id::Transmit: transmit(); break;
    case Id::SnippetCapture: captureSnippet(); break;
    default:
        if (id >= Id::FirstSnippet && id <= Id::LastSnippet)
            m_context.snippets().insert(id - Id::FirstSnippet + 1, active->edit());
        else if (active && commands::CodeCommands::handles(id))
            active->codes().run(id);
        break;
    }
    updateCommandStates();
    if (m_active) {
        showIdleText();
        updateCaretPanes();
    }
}

void MainFrame::returnKeysTo(const QPointer<MessageWindow> &window)
{
    if (!window || window->isClosing())
        return;
    activateWindow();
    m_area->setActiveSubWindow(window);
    window->edit().setFocus(Qt::ActiveWindowFocusReason);
}

void MainFrame::captureSnippet()
{
    const QPointer<MessageWindow> window = m_active;
    snippets::SnippetLibrary &snippets = m_context.snippets();
    const std::optional<int> number = insert::SnippetCaptureDialog::ask(snippets.filled(), this);
    if (number && window)
        snippets.capture(*number, window->edit());
    returnKeysTo(window);
}

void MainFrame::simulate()
{
    submitForTransmission(*m_active, transmit::TransmissionHandOver::Simulator);
}

void MainFrame::transmit()
{
    const QPointer<MessageWindow> window = m_active;
    const std::optional<int> which = TransmitDialog::ask(this);
    if (which && window) {
        submitForTransmission(*window, *which);
        raise();
        show();
        if (window)
            window->edit().viewport()->update();
    }
    returnKeysTo(window);
}

void MainFrame::submitForTransmission(MessageWindow &window, int which)
{
    const suite::message::Message message = window.edit().message();
    m_context.transmission().submitMessageForTransmission(
        transmit::TransmissionHandOver::Which(which), transmit::TransmissionHandOver::copyOf(window.document(), message));
}

void MainFrame::openByDialog()
{
    const QString folder = m_active && !m_active->document().isUntitled()
        ? QFileInfo(m_active->document().path()).path()
        : QDir::currentPath();
    const QString path = m_context.prompter().openFileName(QStringLiteral("Open"), folder,
                                                           QString::fromLatin1(document::MessageDocument::FileFilter),
                                                           platform::Prompter::MissingFile::Refused);
    if (!path.isEmpty())
        openMessage(path);
}

void MainFrame::openRecent(int index)
{
    const QStringList paths = m_context.recentFiles().paths();
    if (index >= paths.size())
        return;
    if (!openMessage(paths.at(index))) {
        // A file that no longer opens leaves the list.
        m_context.recentFiles().remove(paths.at(index));
        refreshRecentFiles();
    }
}

void MainFrame::print()
{
    if (MessagePrinting *printing = this->printing())
        printing->print(m_active->edit(), *this);
}

void MainFrame::printPreview()
{
    if (MessagePrinting *printing = this->printing())
        printing->preview(m_active->edit(), *this);
}

void MainFrame::printSetup()
{
    if (MessagePrinting *printing = this->printing())
        printing->pageSetup(*this);
}

void MainFrame::find()
{
    const std::optional<QString> text =
        m_context.prompter().input(QuillpadTexts::FindWhat, QStringLiteral("Find"), m_findText);
    if (!text || text->isEmpty())
        return;
    m_findText = *text;
    findAgain(false);
}

void MainFrame::findAgain(bool backward)
{
    edit::FindOptions options;
    options.backward = backward;
    if (!m_active->edit().findText(m_findText, options))
        m_context.prompter().message(QuillpadTexts::NotFound.arg(m_findText), platform::Prompter::Buttons::Ok,
                                     platform::Prompter::Icon::Information, QuillpadTexts::Title);
}

void MainFrame::replace()
{
    const std::optional<QString> text =
        m_context.prompter().input(QuillpadTexts::FindWhat, QStringLiteral("Replace"), m_findText);
    if (!text || text->isEmpty())
        return;
    const std::optional<QString> replacement =
        m_context.prompter().input(QuillpadTexts::ReplaceWith, QStringLiteral("Replace"), QString());
    if (!replacement)
        return;
    m_findText = *text;
    const edit::ReplaceResult result = m_active->edit().replaceText(*text, *replacement, edit::ReplaceScope::All);
    const QString refusal = edit::describe(result.refusal);
    m_context.prompter().message(refusal.isEmpty() ? QuillpadTexts::Replaced.arg(result.replaced) : refusal,
                                 platform::Prompter::Buttons::Ok,
                                 refusal.isEmpty() ? platform::Prompter::Icon::Information
                                                   : platform::Prompter::Icon::Exclamation,
                                 QuillpadTexts::Title);
}

void MainFrame::customize()
{
    const QPointer<MessageWindow> window = m_active;
    if (!window)
        return;
    settings::forms::CustomizeDialog::Opening opening;
    opening.series = settings::Edseries::readShipped(m_context.programFolder());
    opening.seriesName = m_context.profile().read().seriesName();
    opening.style = m_context.icons().style();
    opening.tabWidth = window->document().tabWidth();
    opening.messageTitle = QuillpadTexts::Title;
    settings::forms::CustomizeDialog dialog(opening, m_context.prompter(), this);
    if (dialog.exec() == QDialog::Accepted && dialog.choice() && window)
        m_context.applyCustomizeChoice(*dialog.choice(), *window);
    returnKeysTo(window);
}

void MainFrame::setPassword()
{
    suite::password::forms::SetPasswordDialog dialog(m_context.password(), m_context.prompter(), this);
    dialog.exec();
}

void MainFrame::helpContents()
{
    const QString path = QDir(m_context.programFolder()).filePath(QString::fromLatin1(QuillpadContext::HelpFile));
    if (QFileInfo(path).isFile() && m_context.prompter().shellOpen(path))
        return;
    m_context.prompter().message(QuillpadTexts::NoHelp, platform::Prompter::Buttons::Ok,
                                 platform::Prompter::Icon::Information, QuillpadTexts::Title);
}

void MainFrame::about()
{
    platform::AboutDialog dialog(settings::messageEditorProduct(), this);
    dialog.exec();
}

void MainFrame::showAt(const std::optional<suite::profile::WindowPlacement> &placement)
{
    m_shown = true;
    placeStatusBar();
    activeMessageChanged();
    if (placement) {
        setGeometry(placement->normalLeft, placement->normalTop, placement->normalRight - placement->normalLeft,
                    placement->normalBottom - placement->normalTop);
        if (placement->showState == ShowMaximized)
            showMaximized();
        else
            show();
    } else if (platform::requestedShowState() == platform::ShowState::MinimizedNoActivate) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        showMinimized();
    } else {
        show();
    }
    // The message windows opened before the frame showed take their places now.
    const QList<QMdiSubWindow *> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        if (auto *window = qobject_cast<MessageWindow *>(windows.at(i)))
            placeNewWindow(window, i);
    }
}

suite::profile::WindowPlacement MainFrame::placement() const
{
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    return suite::profile::WindowPlacement::of(isMinimized(), isMaximized(), normal);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    for (MessageWindow *window : messages()) {
        if (!window->queryClose()) {
            event->ignore();
            return;
        }
    }
    m_context.tellProfileResult(m_context.profile().setFrameWindow(placement()));
    event->accept();
}

} // namespace quillpad::app
