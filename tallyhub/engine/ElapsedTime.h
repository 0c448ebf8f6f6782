#pragma once

#include <QString>

namespace tallyhub {

// The "Elapsed Time:" field: whole seconds shown as H:MM:SS, the hours growing without a
// bound ("0:00:00", "1:02:03", "12:00:00").
QString elapsedTimeText(qint64 seconds);

// The "% Complete:" field: the part of the file sent, in whole percent; a file of size 0
// shows "100%".
QString percentCompleteText(qint64 bytesSent, qint64 fileSize);

} // namespace tallyhub
