#pragma once

#include "venuebook/job/JobState.h"

#include "protocol/SignPacket.h"

namespace venuebook::job {

// A plain character of a message: through the job's translation table when it translates,
// then the characters from 128 up as the sign's extended characters (0x08 and a byte below
// 128, or 0x08 0x08 and a byte from 96 up at the levels other than 1).
void EmitCharacter(const JobState &job, protocol::SignPacket &out, quint8 byte);

// The position `position` of the job's message: its character or the sign's control codes
// for its code number, at the job's level; moves the position past it. The picture, animation
// and fill-in codes go to their writers.
void EmitTextCode(JobState &job, protocol::SignPacket &out, qsizetype &position);

} // namespace venuebook::job
