#pragma once

#include "venuebook/job/JobState.h"

#include "protocol/SignPacket.h"

#include <QByteArray>
#include <QByteArrayView>

namespace venuebook::job {

// "ET" and the site's temperature offset as a command of its own; nothing without an offset.
void WriteTemperatureOffset(const JobState &job, protocol::SignPacket &packet);

// The config.tbl packet: the temperature offset; at levels 3 and 4 the automode table, the
// brightness and the dimming times; the memory configuration of the keyboard file, the site's
// own entries and every text and small picture file; the large pictures; the run days; and
// the run-time table of the dated messages.
QByteArray memoryConfigPacket(const JobState &job, QByteArrayView automodeTable);

// Reads the site's automode table when its level sends one (telling the user when it cannot
// be read: the table then goes empty) and writes config.tbl into the job folder. False when
// the file could not be written; the job then holds writeFailed and the user has been told.
bool WriteConfigTable(JobState &job);

} // namespace venuebook::job
