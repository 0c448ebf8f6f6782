#pragma once

#include <QString>

// The texts of the group commands and the small dialogs: their message boxes.
namespace venuebook::groups::GroupTexts {

inline const QString BlankName = QStringLiteral("Group Name cannot be left blank.");
// %1 the name typed.
inline const QString NameTaken = QStringLiteral("A group named %1 already exists.\r\nPlease enter a new group name.");
inline const QString NoSiteOfAll = QStringLiteral("You must first select a site or sites from the list of all sites.");
inline const QString NoSiteOfGroup =
    QStringLiteral("You must first select a site or sites from\r\nthe list of sites in this group.");
// Create New Group, as the site editor's Group Info page answers it; %1 the name.
inline const QString GroupExists = QStringLiteral("The group %1 already exists.");

} // namespace venuebook::groups::GroupTexts
