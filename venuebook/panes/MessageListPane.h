#pragma once

#include "venuebook/document/SiteListEntry.h"
#include "venuebook/messages/MessageCommands.h"
#include "venuebook/panes/MessagePictures.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace platform {
class Clock;
}

namespace venuebook::document {
class VenuebookDocument;
}

namespace venuebook::panes {

// What the message list is given besides the document.
struct MessagePaneServices {
    messages::MessageServices commands; // the prompter, the editor's starter, the profile, the files
    platform::Clock &clock;             // where the scheduling dialog's date pickers start
    // The document's indexes of the sites selected in the site list, in selection order.
    std::function<QList<int>()> selectedSites;
    // The Remove dialog for "Messages" naming these files; true when it ended with OK.
    std::function<bool(const QStringList &fileNames)> confirmRemove;
    // These sites were changed and are no longer sent: the site list's entries and pictures
    // should say so. May be empty.
    std::function<void(const QList<QByteArray> &siteNames)> sitesUnsent;
    // Where the message file dialogs open; the current folder when empty.
    QString messageFolder;
};

// The message list: the messages the selected sites have in common (the document's
// msgItems) with their start and stop, several to be selected at once. Its commands act on
// the selected messages of the sites selected in the site list; the main window calls them
// while this pane is active. Insert, Replace, Remove and Schedule need a selected message
// (hasSelection(); selectionMoved() tells when that may have changed), Edit and the two
// selection commands do not. A double click on a row schedules.
class MessageListPane final : public QTreeWidget {
    Q_OBJECT
public:
    MessageListPane(document::VenuebookDocument &document, MessagePaneServices services, QWidget *parent = nullptr);
    // Writes the widths of the three columns to the profile.
    ~MessageListPane() override;

    bool hasSelection() const;
    // The selected rows, top to bottom.
    QList<int> selectedRows() const;

public slots:
    // Shows the document's messages again, with no row selected.
    void refill();
    void insertMessages();
    void replaceMessage();
    void removeMessages();
    void scheduleMessages();
    void editMessages();
    void selectAllMessages();
    // The messages are read again; the new list has no selection.
    void deselectAllMessages();

signals:
    void selectionMoved();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<suite::sitestore::MsgListItem> selectedItems() const;
    QList<int> selectedSites() const;
    QList<document::SiteListEntry> selectedSiteEntries() const;
    QList<QByteArray> selectedSiteNames() const;
    QString messageFolder() const;
    void applyColumnWidths();
    // After a command changed these sites: the site list told, the messages read again and
    // the row selected again when there is one.
    void changed(const QList<suite::sitestore::SiteInfo> &sites, int row);

    document::VenuebookDocument &m_document;
    MessagePaneServices m_services;
    messages::MessageCommands m_commands;
    // Drawn when the list first shows a message.
    std::optional<MessagePictures> m_pictures;
    bool m_widthsShown = false;
};

} // namespace venuebook::panes
