#pragma once

#include "venuebook/job/JobState.h"

#include "suite/sitestore/MsgInfo.h"

#include <QByteArray>
#include <optional>

namespace venuebook::job {

// The label of a message's TEXT file: [Settings] "TextLabel" plus the sort key, stepped over
// "0", the counter labels "1" to "5" when the site has a counter file, "?" and "A". Nothing
// when it would reach 0x80.
std::optional<char> textFileLabel(const JobState &job, int sortKey);

// The TEXT-file packet of the message that ReadMessageFile left in the job's buffers.
QByteArray textFilePacket(JobState &job, char label);

// Writes "<message file name without its last extension>.qvt" into the job folder (a name
// already used in this job gets "_2", "_3", ... before the extension) and gathers its
// config.tbl and run.seq entries. False when the file could not be written; the job then
// holds writeFailed and the user has been told.
bool WriteTextFile(JobState &job, const suite::sitestore::MsgInfo &message);

} // namespace venuebook::job
