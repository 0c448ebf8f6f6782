#pragma once

#include "protocol/SpecialFunctionLabel.h"

#include <QByteArray>

// The list of the text files, string files and dots pictures in a sign's memory.
namespace diagnostics {

inline constexpr auto &kFileTableLabel = protocol::SpecialFunctionLabel::MemoryConfiguration;
inline constexpr char kFileTableCommand[] = "F$";
inline constexpr char kFileTablePrefix[] = "E$";
inline constexpr char kFileTableHeading[] = "List of Text, Dot and String Files";
inline constexpr char kFileTableCommandName[] = "List of Text, Dot and String files";
inline constexpr char kFileTableRoutineName[] = "DetailedConfig";
inline constexpr qsizetype kFileTableEntryLength = 11;

// The column line spaces its words wider when a list of selected addresses is read.
enum class FileTableColumns { AllAddresses, SelectedAddresses };

// "E$" and an EOT anywhere in the reply; the length is not tested.
bool FileTableReplyAccepted(const QByteArray &reply);

// A run-time code as a time of day: a blank, then the 12-hour time of the code's 10-minute
// step ("00" -> " 12:00 AM", "8F" -> " 11:50 PM"). FD, FE and FF are read as numbers too.
QByteArray FormatRunTime(const QByteArray &code);

QByteArray FileTableColumnLine(FileTableColumns columns);

// One line per entry after the first "E$", up to the first entry that begins below a blank
// or the end of the reply. Raises error 5 when "E$" is missing.
QByteArray FormatFileTable(const QByteArray &reply);

// The column line and the table lines shown for an accepted reply.
QByteArray DecodeFileTable(const QByteArray &reply, FileTableColumns columns);

} // namespace diagnostics
