#include "venuebook/dialogs/GroupListPane.h"

#include "venuebook/dialogs/GroupEditorDialog.h"
#include "venuebook/dialogs/GroupPictures.h"
#include "venuebook/dialogs/RemoveDialog.h"
#include "venuebook/formparts/WaitCursor.h"
#include "venuebook/groups/GroupChanges.h"
#include "venuebook/groups/GroupEditorSetup.h"

#include "venuebook/formparts/FormMessages.h"
#include "venuebook/document/VenuebookDocument.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace venuebook::dialogs {

GroupListPane::GroupListPane(document::VenuebookDocument &document, groups::GroupChanges &changes,
                             platform::Prompter &prompter, QWidget *parent)
    : QWidget(parent), m_document(document), m_changes(changes), m_prompter(prompter)
{
    setObjectName(QStringLiteral("groupListPane"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("groupList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setIconSize(QSize(16, 15));
    setFocusProxy(m_list);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 0, 0);
    layout->addWidget(m_list);

    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_filling)
            emit selectionChanged(selectedGroups());
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &GroupListPane::openGroup);
    connect(&m_document, &document::VenuebookDocument::groupsChanged, this, &GroupListPane::reload);
    reload();
}

QStringList GroupListPane::selectedGroups() const
{
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected())
            names.append(m_list->item(row)->text());
    }
    return names;
}

bool GroupListPane::hasSelection() const
{
    return !m_list->selectedItems().isEmpty();
}

void GroupListPane::reload()
{
    m_filling = true;
    m_list->clear();
    const QStringList &groups = m_document.groupEntries();
    // The picture is drawn only when there is a group to show it.
    const QIcon picture = groups.isEmpty() ? QIcon() : groupPicture();
    for (const QString &group : groups)
        new QListWidgetItem(picture, group, m_list);
    m_filling = false;
}

void GroupListPane::openGroup()
{
    const QStringList selected = selectedGroups();
    if (selected.isEmpty())
        return;
    GroupEditorDialog editor(groups::GroupEditorSetup::forGroup(m_document.siteEntries(), selected.first()), m_changes,
                             m_prompter, window());
    if (editor.exec() == QDialog::Accepted)
        m_document.refreshAll();
}

void GroupListPane::removeGroups()
{
    const QStringList selected = selectedGroups();
    if (selected.isEmpty())
        return;
    RemoveDialog confirmation(QStringLiteral("Groups"), selected, window());
    if (confirmation.exec() != QDialog::Accepted)
        return;
    std::optional<QString> failure;
    {
        const formparts::WaitCursor wait;
        failure = m_changes.removeGroups(selected);
    }
    if (failure) {
        formparts::tell(m_prompter, *failure);
        return;
    }
    m_document.refreshAll();
}

void GroupListPane::selectAll()
{
    m_list->selectAll();
}

void GroupListPane::deselectAll()
{
    m_list->clearSelection();
}

} // namespace venuebook::dialogs
