#pragma once

#include "quillpad/app/MenuTable.h"
#include "quillpad/app/PrintingModule.h"
#include "quillpad/document/MessageDocument.h"

#include "suite/profile/WindowPlacement.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>

#include <optional>

class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;

namespace quillpad::app {

class MessageWindow;
class QuillpadContext;

// "Tarselink Message Editor": the message windows in one area, the menu bar of the state
// (no message open, or a message window active), the toolbar, the accelerators and the status
// bar with the message pane, the caret position and OVR.
class MainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit MainFrame(QuillpadContext &context);
    ~MainFrame() override;

    QMdiArea &messageArea() { return *m_area; }
    QList<MessageWindow *> messages() const;
    MessageWindow *activeMessage() const;

    // The command's action, as the menus, the toolbar and the accelerators share it.
    QAction *action(int commandId) const { return m_actions.value(commandId); }
    QToolBar &toolbar() { return *m_toolbar; }
    // Runs a command as its menu item would; a disabled one does nothing.
    void runCommand(int commandId);
    // Brings every action's enabled and checked state up to date.
    void updateCommandStates();

    MessageWindow *newMessage();
    // Opens a message file in a window of its own, or brings forward the window that has it
    // open. Nothing, after telling the user why, when the file does not open.
    MessageWindow *openMessage(const QString &path);
    void openDroppedFiles(const QList<QUrl> &urls);

    // The panes of the status bar as they read now.
    QString messagePaneText() const;
    QString caretPaneText() const;
    QString overwritePaneText() const;

    // Shows the window at the placement, or as the program was started without one.
    void showAt(const std::optional<suite::profile::WindowPlacement> &placement);
    suite::profile::WindowPlacement placement() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    MessageWindow *addMessageWindow(document::MessageDocument document);
    // A new message window fills the message area, each one after the first a title bar lower
    // and further right than the one before, as the frame cascades them.
    void placeNewWindow(MessageWindow *window, int earlier);
    void createActions();
    QList<QMenu *> createMenus(const QList<MenuEntry> &bar);
    // A menu's entries are made when it first opens: the commands' actions, and with them their
    // keys, are the frame's from the start.
    void addEntriesWhenShown(QMenu *menu, const QList<MenuEntry> &entries);
    void addEntries(QMenu *menu, const QList<MenuEntry> &entries);
    void createToolbar();
    void createStatusPanes();
    // Puts the panes in the frame's status bar, once, before the frame first shows.
    void placeStatusBar();
    // The menus of the bar with and without a message open, made when first shown.
    const QList<QMenu *> &menusFor(bool messageOpen);
    void showMenuBar(const QList<QMenu *> &menus);
    void refreshRecentFiles();
    void rememberRecentFile(const QString &path);
    void activeMessageChanged();
    void showIdleText();
    void updateCaretPanes();
    bool isEnabled(int commandId) const;
    // Once a dialog over the frame has closed: the frame is the active window again, with
    // `window` (the message it was opened over) active in it and its text holding the focus,
    // so that the keys reach it without a click into it.
    void returnKeysTo(const QPointer<MessageWindow> &window);

    // The commands.
    void openByDialog();
    void openRecent(int index);
    void print();
    void printPreview();
    void printSetup();
    // The printing module's printing; nullptr, after telling the user why, when it does not load.
    MessagePrinting *printing();
    void find();
    void findAgain(bool backward);
    void replace();
    void customize();
    void setPassword();
    void helpContents();
    void about();
    void captureSnippet();
    void simulate();
    void transmit();
    void submitForTransmission(MessageWindow &window, int which);

    QuillpadContext &m_context;
    QMdiArea *m_area;
    QToolBar *m_toolbar = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_messagePane = nullptr;
    QLabel *m_caretPane = nullptr;
    QLabel *m_overwritePane = nullptr;
    QHash<int, QAction *> m_actions;
    QList<QAction *> m_recentActions;
    QAction *m_noRecentFile = nullptr;
    QList<QMenu *> m_noMessageMenus;
    QList<QMenu *> m_messageMenus;
    QPointer<MessageWindow> m_active;
    PrintingModule m_printing;
    QString m_findText;
    int m_untitledCount = 0;
    bool m_closingDown = false;
    bool m_shown = false;
};

} // namespace quillpad::app
