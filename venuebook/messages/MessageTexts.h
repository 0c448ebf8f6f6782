#pragma once

#include <QString>
#include <QStringList>

// The texts of the message list and its commands.
namespace venuebook::messages::MessageTexts {

inline const QStringList ColumnCaptions = {QStringLiteral("Message Name"), QStringLiteral("Start Day / Time"),
                                           QStringLiteral("Stop Day / Time")};
// What a row shows in the start column while another message of the list starts Immediate.
inline const QString Always = QStringLiteral("Always");

inline const QString InsertTitle = QStringLiteral("Insert Messages");
// %1 the message replaced.
inline const QString ReplaceTitle = QStringLiteral("Replace %1 with. . .");
// The kind of item the Remove dialog names.
inline const QString RemoveKind = QStringLiteral("Messages");

// %1 the site.
inline const QString ImmediateLevelOne = QStringLiteral(
    "Concerning %1:\r\n\r\nA start day of Immediate is not compatible with DorvikII.  Any start day of Immediate in an "
    "DorvikII compatible site's message list will be treated as Always.\r\n\r\nDo you wish to see this message in the "
    "future?");
inline const QString ImmediateOtherLevels = QStringLiteral(
    "Concerning %1:\r\n\r\nIf you select a start day of Immediate, all other messages in your message list should "
    "have a start day of Immediate or Always.  Any other selection will be treated as Always.\r\n\r\nDo you wish to "
    "see this message in the future?");

// A selected site that another program took out of the database meanwhile; %1 the site.
inline const QString SiteGone = QStringLiteral("The site %1 is no longer in the site database.");

// The message editor, started by its bare name from the program folder.
inline const QString EditorProgram = QStringLiteral("Quillpad");

} // namespace venuebook::messages::MessageTexts
