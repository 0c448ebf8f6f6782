#pragma once

#include "venuebook/document/DocumentTexts.h"

#include <QString>

// The texts the site manager shows beside those of its dialogs and its document.
namespace venuebook::app::VenuebookTexts {

using document::DocumentTexts::Title;
inline const QString Ready = QStringLiteral("Ready");
inline const QString EditorNotStarted = QStringLiteral("The message editor could not be started.\r\n%1");
inline const QString HelpNotOpened = QStringLiteral("The help file %1 could not be opened.");

// The commands that come with the site, group and message panes, until they are built.
inline QString notAvailableYet(const QString &command)
{
    return QStringLiteral("%1 is not available yet.").arg(command);
}

} // namespace venuebook::app::VenuebookTexts
