#pragma once

#include "venuebook/siteforms/SitePage.h"
#include "venuebook/sites/GroupLists.h"

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace suite::profile {
class VenuebookProfile;
}

namespace venuebook::siteforms {

// "Group Info": the groups of the profile and those the site has joined. It works on the
// site's group list directly; `availableGroups` are the profile's [Groups], and `createGroup`
// is the Create New Group dialog.
class GroupInfoPage : public SitePage {
    Q_OBJECT
public:
    GroupInfoPage(suite::sitestore::SiteInfo &site, const QStringList &availableGroups,
                  std::function<std::optional<sites::CreatedGroup>()> createGroup, platform::Prompter &prompter,
                  QWidget *parent = nullptr);

    // The sheet's OK: writes [Groups] again when a group was created. False, with the reason
    // shown, when the profile could not be written.
    bool save(suite::profile::VenuebookProfile &profile);

private:
    void joinSelected();
    void joinOne(const QString &group);
    void leaveSelected();
    void newGroup();
    void showLists();

    sites::GroupLists m_lists;
    std::function<std::optional<sites::CreatedGroup>()> m_createGroup;
    QListWidget *m_available;
    QListWidget *m_joined;
};

} // namespace venuebook::siteforms
