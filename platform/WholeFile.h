#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform::WholeFile {

// Writes `bytes` as the whole of the file at `path`: into a temporary file beside it, renamed
// over the old one only once every byte is on the disk, so that a full disk or a crash leaves
// the old file as it was. The old file's permissions are kept. A symbolic link at `path` is
// followed only as ProtectedLinks allows, and the file it leads to is written; one that
// another user planted or could swap is refused, and what it leads to is left untouched. Gives
// why it failed, naming the file; empty text when the file was written.
QString write(const QString &path, QByteArrayView bytes);

} // namespace platform::WholeFile
