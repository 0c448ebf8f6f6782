#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;

namespace platform {
class Prompter;
}

namespace venuebook::document {
class VenuebookDocument;
}

namespace venuebook::groups {
class GroupChanges;
}

namespace venuebook::dialogs {

// The group list of the main window's left column: the document's groups, any number of them
// selected. It refills itself whenever the document's group list changes, which clears the
// selection. Open Group (a double click, or openGroup()) runs the Group Editor for the first
// selected group; removeGroups() asks with the Remove dialog and removes the selected groups
// through `changes`. Both refresh the document's lists when they changed something; a
// failure is shown through `prompter`.
//
// The main window narrows the site list to the members of selectedGroups()
// (groups::GroupMembership::listedSites) whenever selectionChanged() comes, then has the
// document refresh the messages; it routes Open Group, Remove, Select All and Deselect All
// here while the pane is active, enabling the first two only while hasSelection().
class GroupListPane : public QWidget {
    Q_OBJECT
public:
    GroupListPane(document::VenuebookDocument &document, groups::GroupChanges &changes, platform::Prompter &prompter,
                  QWidget *parent = nullptr);

    // The selected groups, in list order.
    QStringList selectedGroups() const;
    bool hasSelection() const;

public slots:
    void reload();
    void openGroup();
    void removeGroups();
    void selectAll();
    void deselectAll();

signals:
    // The user changed the selection (by hand, Select All or Deselect All).
    void selectionChanged(const QStringList &selectedGroups);

private:
    document::VenuebookDocument &m_document;
    groups::GroupChanges &m_changes;
    platform::Prompter &m_prompter;
    QListWidget *m_list;
    bool m_filling = false;
};

} // namespace venuebook::dialogs
