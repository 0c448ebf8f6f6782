#pragma once

#include "venuebook/job/JobState.h"

#include "platform/RegularFile.h"

#include <QString>

namespace venuebook::job {

// The most character positions one message may come to with the messages it inserts, so that
// messages inserting each other many times over cannot exhaust memory.
inline constexpr qsizetype MaxMessagePositions = 4 * 1024 * 1024;

// Reads a message file (.msw, or the editor's transmit.$$$) into the job's text and code
// buffers, inserting the messages it calls in place, and appends the pictures, RGB colours
// and fill-in variables it meets to the job's lists in the order they appear. Returns the
// number of character positions read; 0 when the message is refused (it cannot be opened, is
// no message file, is damaged, inserts a message that is already being read, or is too long),
// after telling the user why. A refused message leaves the lists as they were. Only regular
// files are read, and a symbolic link at `path` as `links` says; the messages it inserts
// were named by the user and may be links to one.
qsizetype ReadMessageFile(JobState &job, const QString &path,
                          platform::RegularFile::Links links = platform::RegularFile::Links::Follow);

} // namespace venuebook::job
