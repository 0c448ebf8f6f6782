#pragma once

#include "platform/ProfileFile.h"

#include <QByteArray>
#include <QByteArrayView>

// A line of the Error Log: "Job #<job>" TAB site name TAB driver name TAB time stamp, each of
// the three values cut to 19 characters (a time stamp then shows without its year).
namespace tallyhub::ErrorLogLine {

inline constexpr qsizetype ValueLength = 19;

// The line of the job whose "Resub" value is `jobNumberText`, from its section in the file.
QByteArray of(const platform::ProfileFile::Snapshot &file, QByteArrayView jobNumberText);

// The text after the line's "#" and before its first TAB (to its end without a TAB); empty
// when it has no "#".
QByteArray jobNumberText(QByteArrayView line);

} // namespace tallyhub::ErrorLogLine
