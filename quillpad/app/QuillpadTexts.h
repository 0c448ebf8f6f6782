#pragma once

#include <QString>

// The texts the message editor shows beside those of its dialogs and commands.
namespace quillpad::app::QuillpadTexts {

inline const QString Title = QStringLiteral("Tarselink Message Editor");
inline const QString Ready = QStringLiteral("Ready");
inline const QString CodesHidden = QStringLiteral("Select View|Codes or press F11 to edit");
inline const QString NoHelp = QStringLiteral("No help file is installed.");
inline const QString SaveChanges = QStringLiteral("Save changes to %1?");
inline const QString FindWhat = QStringLiteral("Find what:");
inline const QString ReplaceWith = QStringLiteral("Replace with:");
inline const QString NotFound = QStringLiteral("Cannot find the string '%1'.");
inline const QString Replaced = QStringLiteral("%1 occurrence(s) replaced.");

} // namespace quillpad::app::QuillpadTexts
