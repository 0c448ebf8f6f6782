#pragma once

#include <QString>

namespace tickerbox::TickerboxTexts {

inline const QString MessageTitle = QStringLiteral("Counter Setup");
inline const QString SheetCaption = QStringLiteral("Counter Setup - %1");
inline const QString CounterTab = QStringLiteral("Counter %1");
inline const QString TargetFilesTab = QStringLiteral("Target Files");
inline const QString TargetFileGroup = QStringLiteral("Target File %1");

inline const QString OpenTitle = QStringLiteral("Open");
inline const QString CounterFilter = QStringLiteral("Counter Files (*.ctw)");
inline const QString MessageFilter = QStringLiteral("Message Files (*.msw)");

inline const QString IncValue = QStringLiteral("Inc Value");
inline const QString DecValue = QStringLiteral("Dec Value");

inline const QString NotAnInteger = QStringLiteral("Please enter an integer.");
inline const QString IntegerBetween = QStringLiteral("Please enter an integer between %1 and %2.");

// %1 is the file's path.
inline const QString ShortFile =
    QStringLiteral("%1 is not a counter file: it is shorter than the five counter records.");
inline const QString CutPath = QStringLiteral("%1 is damaged: it ends inside a target file path.");
inline const QString LongPath = QStringLiteral("%1 is damaged: a target file path is longer than 65533 characters.");
inline const QString TooLarge = QStringLiteral("%1 is too large to be a counter file.");
inline const QString NotWritten =
    QStringLiteral("The counter file %1 could not be written: %2\r\nThe file was left as it was.");

inline const QString NewsMessageTitle = QStringLiteral("News Service Setup");
inline const QString NewsCaption = QStringLiteral("News Service Setup  -  %1");
inline const QString NewsFilter = QStringLiteral("News Files (*.nws)");
// %1 is the file's path.
inline const QString NewsTooLarge = QStringLiteral("%1 is too large to be a news file.");
inline const QString NewsNotWritten =
    QStringLiteral("The news file %1 could not be written: %2\r\nThe file was left as it was.");

} // namespace tickerbox::TickerboxTexts
