#include "venuebook/dialogs/GroupEditorDialog.h"

#include "venuebook/dialogs/SortedList.h"
#include "venuebook/formparts/WaitCursor.h"
#include "venuebook/groups/GroupChanges.h"
#include "venuebook/groups/GroupNames.h"
#include "venuebook/groups/GroupTexts.h"

#include "venuebook/formparts/FormMessages.h"
#include "venuebook/formparts/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace venuebook::dialogs {

namespace Texts = groups::GroupTexts;

namespace {

QListWidget *siteList(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

GroupEditorDialog::GroupEditorDialog(groups::GroupEditorSetup setup, groups::GroupChanges &changes,
                                     platform::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_openedName(setup.openedName), m_changes(changes), m_prompter(prompter)
{
    setObjectName(QStringLiteral("GroupEditorDialog"));
    setWindowTitle(QStringLiteral("Group Editor"));
    setModal(true);

    m_name = new QLineEdit(setup.openedName, this);
    m_name->setObjectName(QStringLiteral("groupName"));
    auto *nameLabel = new QLabel(QStringLiteral("Group Name:"), this);
    nameLabel->setBuddy(m_name);

    m_allSites = siteList(QStringLiteral("allSites"), this);
    m_groupSites = siteList(QStringLiteral("groupSites"), this);
    for (const QString &site : setup.allSites)
        SortedList::add(*m_allSites, site);
    for (const QString &site : setup.members)
        SortedList::add(*m_groupSites, site);
    auto *include = button(QStringLiteral("Include Site"), QStringLiteral("includeSite"), this);
    auto *remove = button(QStringLiteral("Remove Site"), QStringLiteral("removeSite"), this);
    connect(include, &QPushButton::clicked, this, &GroupEditorDialog::includeSites);
    connect(remove, &QPushButton::clicked, this, &GroupEditorDialog::removeSites);
    connect(m_allSites, &QListWidget::itemDoubleClicked, this, &GroupEditorDialog::includeSites);

    auto *moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(include);
    moves->addWidget(remove);
    moves->addStretch();

    auto *grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("All Sites:"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Sites in this group:"), this), 1, 2);
    grid->addWidget(m_allSites, 2, 0);
    grid->addLayout(moves, 2, 1);
    grid->addWidget(m_groupSites, 2, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(formparts::okCancelButtons(*this));
}

QString GroupEditorDialog::groupName() const
{
    return groups::GroupNames::cleaned(m_name->text());
}

QStringList GroupEditorDialog::members() const
{
    return SortedList::texts(*m_groupSites);
}

void GroupEditorDialog::includeSites()
{
    const QList<QListWidgetItem *> chosen = m_allSites->selectedItems();
    if (chosen.isEmpty()) {
        formparts::tell(m_prompter, Texts::NoSiteOfAll);
        return;
    }
    for (const QListWidgetItem *item : chosen) {
        if (!SortedList::holds(*m_groupSites, item->text()))
            SortedList::add(*m_groupSites, item->text());
    }
}

void GroupEditorDialog::removeSites()
{
    const QList<QListWidgetItem *> chosen = m_groupSites->selectedItems();
    if (chosen.isEmpty()) {
        formparts::tell(m_prompter, Texts::NoSiteOfGroup);
        return;
    }
    qDeleteAll(chosen);
}

void GroupEditorDialog::accept()
{
    const QString name = groupName();
    if (const auto refusal = groups::GroupNames::editorRefusal(name, m_openedName, m_changes.listedGroups())) {
        formparts::tell(m_prompter, *refusal);
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    std::optional<QString> failure;
    {
        const formparts::WaitCursor wait;
        failure = m_changes.saveGroup(name, members());
    }
    if (failure) {
        formparts::tell(m_prompter, *failure);
        return;
    }
    QDialog::accept();
}

} // namespace venuebook::dialogs
