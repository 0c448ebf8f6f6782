#pragma once

#include <QByteArray>

// The list of the animation files (Snapreels) and GIF pictures a sign holds.
namespace diagnostics {

inline constexpr char kSnapreelLabel[] = "8";
inline constexpr char kSnapreelCommand[] = "F8";
inline constexpr char kSnapreelPrefix[] = "E8";
inline constexpr char kSnapreelHeading[] = "List of Snapreel/GIFs";
inline constexpr char kSnapreelCommandName[] = "List of Snapreel/GIFs";
inline constexpr char kSnapreelRoutineName[] = "Snapreel";
// From "E8" to the end of a reply without records: the prefix, ETX, checksum and EOT.
inline constexpr qsizetype kSnapreelEmptyListLength = 8;
inline constexpr qsizetype kSnapreelRecordLength = 24;

enum class SnapreelReply {
    EmptyList,             // no records
    Table,                 // one or more well-formed records
    NotRecognizableFormat, // prefix and EOT, but not made of records
    Unrecognizable,        // no "E8" or no EOT
};

// A reply with its prefix and EOT is a table when the text from "E8" to the end is the
// empty list plus a whole number of records and every record's lock flag is "L" or "U".
SnapreelReply ClassifySnapreelReply(const QByteArray &reply);

// The lines of a reply that has its prefix and EOT but is not made of records.
QByteArray SnapreelNotRecognizedLines(const QByteArray &address, const QByteArray &reply);

// "No Snapreels/GIFs" for an empty list, else the column line and one line per record.
// Raises error 5 when "E8" is missing.
QByteArray DecodeSnapreel(const QByteArray &reply);

} // namespace diagnostics
