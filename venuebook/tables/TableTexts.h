#pragma once

#include <QString>

namespace venuebook::tables::TableTexts {

inline const QString AutomodeCaption = QStringLiteral("Automode Table - ");
inline const QString TuneCaption = QStringLiteral("Tune File Table - ");
inline const QString ModeOrder = QStringLiteral("Mode Order:");
inline const QString TuneOrder = QStringLiteral("Tune Order:");
inline const QString AddMode = QStringLiteral("Add or Move Mode");
inline const QString AddTune = QStringLiteral("Add or Move Tune");
inline const QString BeforeMode = QStringLiteral("Before mode:");
inline const QString BeforeTune = QStringLiteral("Before tune:");
inline const QString MoveToEnd = QStringLiteral("(move to end)");
inline const QString OnlyFifteenModes = QStringLiteral("Only 15 modes are allowed in the table.");
// %1 the file's path.
inline const QString ErrorReading = QStringLiteral("Error reading %1");
inline const QString ErrorWriting = QStringLiteral("Error writing %1");

inline const QString OpenTitle = QStringLiteral("Open");
inline const QString AutomodeFilter = QStringLiteral("Automode Files (*.aut)");
inline const QString TuneFilter = QStringLiteral("Tune Files (*.tun)");

} // namespace venuebook::tables::TableTexts
