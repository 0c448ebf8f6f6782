#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The job folders of the install folder: "<install folder>/<job number>".
namespace tallyhub::JobFolder {

QString path(const QString &installFolder, int jobNumber);

// The sender makes a deflated copy of a job file beside it, named with this appended.
inline constexpr char CompressedCopySuffix[] = "co";

// The largest job file sent: far above a sign's largest picture.
inline constexpr qint64 JobFileLimit = 64 * 1024 * 1024;

// A job file's bytes, read as every file the suite did not write is read: a regular file of
// at most `cap` bytes, never a FIFO, a device or a folder, and never waited for. Nothing when
// it is not one or cannot be read, with why in `failure`.
std::optional<QByteArray> readFile(const QString &path, qint64 cap, QString *failure = nullptr);

// The regular files of the folder (no links, FIFOs or devices) whose names match the wildcard
// pattern (without case), sorted by name as bytes. Empty for a folder that does not exist.
QStringList files(const QString &folder, const QString &pattern);

// The job's message files as the site manager names them ("*.qv*": its texts, pictures and
// counters), sorted as files() sorts them; never a deflated copy of one ("Hello.qvtco"), which
// the sender makes again from its job file whenever the file goes out.
QStringList messageFiles(const QString &folder);

// Deletes every deflated copy whose job file is gone, so that a job whose files were all
// sent leaves nothing behind.
void removeOrphanedCopies(const QString &folder);

// Deletes every file of the folder, then the folder. False (and a warning) when the folder is
// still there afterwards; true for a folder that did not exist.
bool remove(const QString &folder);

} // namespace tallyhub::JobFolder
