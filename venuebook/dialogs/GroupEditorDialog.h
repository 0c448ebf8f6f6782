#pragma once

#include "venuebook/groups/GroupEditorSetup.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace platform {
class Prompter;
}

namespace venuebook::groups {
class GroupChanges;
}

namespace venuebook::dialogs {

// "Group Editor": the name of a group and which sites are in it, for a new group or one
// opened (GroupEditorSetup says which, and what the lists start with). OK checks the name
// against the groups listed now, then stores the group through `changes`; a refusal or a
// failure is shown through `prompter` and the dialog stays open. The caller refreshes the
// document's lists after OK.
class GroupEditorDialog : public QDialog {
    Q_OBJECT
public:
    GroupEditorDialog(groups::GroupEditorSetup setup, groups::GroupChanges &changes, platform::Prompter &prompter,
                      QWidget *parent = nullptr);

    QString groupName() const;
    // "Sites in this group:", in list order.
    QStringList members() const;

    void accept() override;

private:
    void includeSites();
    void removeSites();

    QString m_openedName;
    groups::GroupChanges &m_changes;
    platform::Prompter &m_prompter;
    QLineEdit *m_name;
    QListWidget *m_allSites;
    QListWidget *m_groupSites;
};

} // namespace venuebook::dialogs
