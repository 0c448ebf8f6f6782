#pragma once

#include "suite/sitestore/StoreVerdict.h"

#include <QFile>
#include <QString>

#include <optional>

namespace suite::sitestore {

// The copy of a file that a change works on, in the file's own folder, put in the file's place
// by one rename when the change is committed. Until then the file itself is never opened for
// writing, so a change that fails half-way leaves it as it was; a file that does not exist yet
// is created only by the commit.
class WorkingCopy {
public:
    // What the copy starts as: the file's bytes, or nothing.
    enum class Start { Copy, Empty };

    // A copy of the file at `path` (left empty for Start::Empty), keeping the file's
    // permissions when there is one. Raises 75 when something else is in its place or it
    // cannot be read, 76 when its folder is missing, 57 or 61 when the copy cannot be written.
    explicit WorkingCopy(const QString &path, Start start = Start::Copy);
    // Removes the copies that sessions ended without their close have left beside the file at
    // `path`: those of the name pattern a copy of that file has, which the caller's exclusive
    // lock of the file keeps every session from holding, and those of the files earlier
    // rebuilds built beside it, each when no session holds the lock of its file.
    static void removeLeftovers(const QString &path);

    // A copy not committed is removed.
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy &) = delete;
    WorkingCopy &operator=(const WorkingCopy &) = delete;

    // Open for reading and writing, unbuffered.
    QFile &file() { return m_copy; }
    // The file the copy was made of, as it was then; nothing when there was none.
    const std::optional<FileIdentity> &original() const { return m_original; }

    // Writes the copy to the disk and renames it over the file. On a failure the copy is
    // removed, the file stays as it was, and StoreError's write error is raised.
    void commit();

private:
    void createCopy();
    void copyFrom(QFile &original);

    QString m_path;
    std::optional<FileIdentity> m_original;
    QFile m_copy;
    bool m_done = false;
};

} // namespace suite::sitestore
