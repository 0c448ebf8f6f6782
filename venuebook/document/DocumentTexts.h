#pragma once

#include <QString>

// The texts the document shows: its message boxes and status pane texts.
namespace venuebook::document::DocumentTexts {

inline const QString Title = QStringLiteral("Tarselink Site Manager");
inline const QString CommonMessages = QStringLiteral("COMMON MESSAGES");
inline const QString AllMessages = QStringLiteral("ALL MESSAGES");
inline const QString NoEditorTransmitSites = QStringLiteral("No sites are defined as Editor transmit sites.");
inline const QString NoSites = QStringLiteral("No sites have been defined yet.");
inline const QString CreateDeviceFirst =
    QStringLiteral("You must first create a connection device.\r\nDo you wish to do this now?");
// %1 the site, %2 the message file.
inline const QString AlreadyContains =
    QStringLiteral("Site %1 already contains message %2.\r\nIt will not be duplicated in the message list.");
inline const QString SiteNameTaken = QStringLiteral("A site named %1 already exists.");
inline const QString SiteWithoutName = QStringLiteral("The site has no name.");
inline const QString SiteGone = QStringLiteral("The site %1 is no longer in the site database.");
// %1 the site, %2 why.
inline const QString NotStarted = QStringLiteral("The job for %1 was not sent: %2");
inline const QString TickerNotWritten = QStringLiteral("The ticker site file %1 could not be written: %2");
inline const QString SettingNotWritten = QStringLiteral("The site manager's settings could not be written: %1");

} // namespace venuebook::document::DocumentTexts
