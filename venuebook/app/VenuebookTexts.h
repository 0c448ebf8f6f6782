#pragma once

#include "venuebook/document/DocumentTexts.h"

#include <QString>

// The texts the site manager shows beside those of its dialogs and its document.
namespace venuebook::app::VenuebookTexts {

using document::DocumentTexts::Title;
inline const QString Ready = QStringLiteral("Ready");
inline const QString EditorNotStarted = QStringLiteral("The message editor could not be started.\r\n%1");
inline const QString HelpNotOpened = QStringLiteral("The help file %1 could not be opened.");


} // namespace venuebook::app::VenuebookTexts
