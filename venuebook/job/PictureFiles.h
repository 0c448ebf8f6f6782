#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArray>

namespace venuebook::job {

// What writing a picture file came to.
struct WrittenPicture {
    int height = 0;      // rows written; 0 when the picture was refused or could not be written
    QByteArray callName; // the label of a small picture, the nine-character name of a large one
};

// Writes the picture of `entry` (pictureCursor already moved past it: its number) into the job
// folder as "%08d.qvg", records its memory-configuration entry and, for a small picture, moves
// nextPictureLabel on. A picture that is refused tells the user why and writes nothing.
WrittenPicture WritePictureFile(JobState &job, const PictureEntry &entry, bool frame);

// The label that follows a small picture's: "0" and "?" are never used.
char followingPictureLabel(char label);

} // namespace venuebook::job
