#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArray>

#include <optional>

namespace venuebook::job {

// The receipt.bp packet for the site's tone type: a single beep, three beeps, the tune
// (`tune`, the tune file's table, when it was read) or the custom tone. A tune that was read
// is followed by "E(4" and its first character.
QByteArray receiptTonePacket(const JobState &job, const std::optional<QByteArray> &tune);

// Reads the site's tune file when its tone is a tune (telling the user when it cannot be
// read: the tune then goes empty) and writes receipt.bp into the job folder; false
// (writeFailed, the user told) when it could not be written.
bool WriteReceiptTone(JobState &job);

} // namespace venuebook::job
