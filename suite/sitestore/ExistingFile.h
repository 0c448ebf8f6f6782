#pragma once

#include <QString>

class QFile;

namespace suite::sitestore::ExistingFile {

// Opens the regular file at `path` for reading, unbuffered, into `file`. False when there is
// no such file; anything else in its place, or a file that cannot be opened, raises 75 (76
// when the path leads through something that is not a folder). Never waits for a FIFO or
// opens a device.
bool openForReading(const QString &path, QFile &file);

} // namespace suite::sitestore::ExistingFile
