#pragma once

#include <QFile>
#include <QString>

namespace suite::sitestore {

// The copy of a file that a change works on, in the file's own folder, put in the file's place
// by one rename when the change is committed. Until then the file itself is never opened for
// writing, so a change that fails half-way leaves it as it was; a file that does not exist yet
// is created only by the commit.
class WorkingCopy {
public:
    // Copies the file at `path`, when there is one, keeping its permissions. Raises 75 when
    // something else is in its place or it cannot be read, 76 when its folder is missing, 57
    // or 61 when the copy cannot be written.
    explicit WorkingCopy(const QString &path);
    // A copy not committed is removed.
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy &) = delete;
    WorkingCopy &operator=(const WorkingCopy &) = delete;

    // Open for reading and writing, unbuffered.
    QFile &file() { return m_copy; }

    // Writes the copy to the disk and renames it over the file. On a failure the copy is
    // removed, the file stays as it was, and StoreError's write error is raised.
    void commit();

private:
    void createCopy();
    void copyFrom(QFile &original);

    QString m_path;
    QFile m_copy;
    bool m_done = false;
};

} // namespace suite::sitestore
