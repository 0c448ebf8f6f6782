#pragma once

#include "venuebook/app/FramePlacement.h"
#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/tables/TableKind.h"

#include "suite/profile/WindowPlacement.h"

#include <QHash>
#include <QMainWindow>

#include <memory>
#include <optional>

class QLabel;
class QStatusBar;
class QSplitter;
class QToolBar;

namespace venuebook::document {
class VenuebookDocument;
}

namespace venuebook::panes {
class SiteListPane;
}

namespace venuebook::dialogs {
class GroupListPane;
}

namespace venuebook::panes {
class MessageListPane;
}

namespace venuebook::groups {
class GroupChanges;
}

namespace venuebook::app {

class VenuebookContext;

// "Tarselink Site Manager": the menu, the toolbar, the accelerators, the panes in their
// splitters (the header, site list and group list in the left column, the message pane on
// the right) and the status bar with the message pane and the document's status. While a
// transmission runs it takes no command and does not close.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 18;
    static constexpr int MessagePaneWidth = 400;
    static constexpr int StatusPaneWidth = 150;
    // The window's size when no kept placement gives one.
    static constexpr QSize DefaultSize{800, 560};
    // Each field of the Set Password dialog takes at most this many characters.
    static constexpr int MaxPasswordLength = 15;

    explicit MainFrame(VenuebookContext &context);
    ~MainFrame() override;

    // The document the commands and panes work on; nullptr for none.
    void setDocument(document::VenuebookDocument *document);

    // The command's action, as the menu, the toolbar and the accelerators share it.
    QAction *action(int commandId) const { return m_actions.value(commandId); }
    QToolBar &toolbar() { return *m_toolbar; }
    // Runs a command as its menu item would; a disabled one does nothing. The counter editor
    // reaches the Help command through it.
    Q_INVOKABLE void runCommand(int commandId);
    void updateCommandStates();

    // The width of the left column and the height of the site list as they are now.
    int leftColumnWidth() const;
    int siteListHeight() const;
    QSplitter &columns() { return *m_columns; }
    QSplitter &leftPanes() { return *m_leftPanes; }

    QString messagePaneText() const;
    QString statusPaneText() const;

    void showAs(const FrameShow &show);
    suite::profile::WindowPlacement placement() const;

signals:
    // The window came back from minimised.
    void restored();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createToolbar();
    void createPanes();
    void createStatusPanes();
    // Puts the panes in the frame's status bar, once, before the frame is first shown.
    void placeStatusBar();
    bool commandEnabled(int commandId) const;
    bool isBusy() const;
    QString helpPath() const;
    void setBusy(bool busy);

    void connectionDevice();
    void counterFile();
    void newsFile();
    void tableFile(tables::TableKind kind);
    void transmit();
    void editMessages();
    void setPassword();
    void help();
    void about();
    void forwardToFocus(const char *method);
    void selectInActivePane(bool select);
    QWidget *activePane() const;
    void newSite();
    void openSite(std::optional<int> siteIndex);
    bool editSite(suite::sitestore::SiteInfo &site, bool tickerSite, document::NewSiteChoices &choices);
    void newGroup();
    void removeFromActivePane();
    void removeSites();
    void preferences();
    void groupsSelected(const QStringList &groups);
    void placeDocumentPanes();
    void addMessages();
    QString pastSchedulesPath() const;
    // The next pane (1) or the one before (-1), in the order site list, group list, messages.
    void switchPane(int step);
    void paneFocused(QWidget *now);

    VenuebookContext &m_context;
    document::VenuebookDocument *m_document = nullptr;
    QHash<int, QAction *> m_actions;
    QToolBar *m_toolbar = nullptr;
    QSplitter *m_columns = nullptr;
    QSplitter *m_leftPanes = nullptr;
    panes::SiteListPane *m_siteList = nullptr;
    dialogs::GroupListPane *m_groupList = nullptr;
    panes::MessageListPane *m_messageList = nullptr;
    std::unique_ptr<groups::GroupChanges> m_groupChanges;
    // The three panes in the order Switch Pane goes through them, and the one last active.
    QList<QWidget *> m_panes;
    int m_activePane = 0;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_messagePane = nullptr;
    QLabel *m_statusPane = nullptr;
    // The splits as they were read, kept for a window that was never laid out.
    int m_xSplit = 0;
    int m_ySplit = 0;
};

} // namespace venuebook::app
