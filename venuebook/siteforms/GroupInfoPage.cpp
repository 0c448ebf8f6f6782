#include "venuebook/siteforms/GroupInfoPage.h"

#include "venuebook/siteforms/Named.h"
#include "venuebook/sites/SiteTexts.h"

#include "suite/profile/VenuebookProfile.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace venuebook::siteforms {

using namespace sites;

namespace {

QListWidget *groupList(QWidget *parent, const char *name)
{
    auto *list = named(new QListWidget(parent), name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QStringList selectedNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            names.append(list->item(row)->text());
    }
    return names;
}

} // namespace

GroupInfoPage::GroupInfoPage(suite::sitestore::SiteInfo &site, const QStringList &availableGroups,
                             std::function<std::optional<CreatedGroup>()> createGroup, platform::Prompter &prompter,
                             QWidget *parent)
    : SitePage(prompter, parent), m_lists(availableGroups, site), m_createGroup(std::move(createGroup))
{
    setObjectName(QStringLiteral("groupInfoPage"));
    m_available = groupList(this, "availableGroups");
    m_joined = groupList(this, "joinedGroups");
    auto *join = named(new QPushButton(SiteTexts::JoinGroupButton, this), "joinGroup");
    auto *leave = named(new QPushButton(SiteTexts::LeaveGroupButton, this), "leaveGroup");
    auto *create = named(new QPushButton(SiteTexts::NewGroupButton, this), "newGroup");

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(SiteTexts::AvailableGroupsLabel, this), 0, 0);
    layout->addWidget(new QLabel(SiteTexts::JoinedGroupsLabel, this), 0, 2);
    layout->addWidget(m_available, 1, 0, 4, 1);
    layout->addWidget(join, 1, 1);
    layout->addWidget(leave, 2, 1);
    layout->addWidget(create, 3, 1);
    layout->addWidget(m_joined, 1, 2, 4, 1);

    showLists();
    connect(join, &QPushButton::clicked, this, &GroupInfoPage::joinSelected);
    connect(leave, &QPushButton::clicked, this, &GroupInfoPage::leaveSelected);
    connect(create, &QPushButton::clicked, this, &GroupInfoPage::newGroup);
    connect(m_available, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { joinOne(item->text()); });
}

bool GroupInfoPage::save(suite::profile::VenuebookProfile &profile)
{
    if (!m_lists.availableChanged())
        return true;
    const suite::profile::ProfileResult result = profile.setGroups(m_lists.available());
    if (result.isDone())
        return true;
    for (const QString &text : result.messages())
        refuse(text);
    return false;
}

void GroupInfoPage::joinSelected()
{
    if (const auto warning = m_lists.join(selectedNames(m_available)))
        refuse(*warning);
    showLists();
}

void GroupInfoPage::joinOne(const QString &group)
{
    m_lists.join({group});
    showLists();
}

void GroupInfoPage::leaveSelected()
{
    if (const auto warning = m_lists.leave(selectedNames(m_joined)))
        refuse(*warning);
    showLists();
}

void GroupInfoPage::newGroup()
{
    if (!m_createGroup)
        return;
    const std::optional<CreatedGroup> created = m_createGroup();
    if (!created)
        return;
    if (const auto exists = m_lists.addCreated(*created))
        inform(*exists);
    showLists();
}

void GroupInfoPage::showLists()
{
    const QStringList availableSelection = selectedNames(m_available);
    m_available->clear();
    m_available->addItems(m_lists.available());
    for (int row = 0; row < m_available->count(); ++row)
        m_available->item(row)->setSelected(availableSelection.contains(m_available->item(row)->text()));
    m_joined->clear();
    m_joined->addItems(m_lists.joined());
}

} // namespace venuebook::siteforms
