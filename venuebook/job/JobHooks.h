#pragma once

#include "venuebook/job/JobState.h"

#include "protocol/SignPacket.h"

#include <QByteArrayView>

// The parts of a job that pictures and fill-in values bring, and the site files.
namespace venuebook::job {

// While a message is read.
void AddNumberedPictures(JobState &job, QByteArrayView argument); // code 625
void RunPictureConverter(JobState &job, QByteArrayView path);     // code 642

// While its text file is written: each takes the position and moves it past its code.
void EmitAnimationFrames(JobState &job, protocol::SignPacket &out, qsizetype &position);  // 625
void EmitPictureCall(JobState &job, protocol::SignPacket &out, qsizetype &position);      // 626
void EmitConvertedPicture(JobState &job, protocol::SignPacket &out, qsizetype &position); // 642
void ReplaceFillInVariables(JobState &job, protocol::SignPacket &out, qsizetype &position); // 640

// After every message: the counter targets and zzzzzzzz.qv, config.tbl (not for a pager on a
// modem), run.seq when a text file needs it and receipt.bp when the site sounds a tone.
void WriteMemoryConfig(JobState &job);

} // namespace venuebook::job
