#pragma once

#include <QByteArray>
#include <QString>

// Reading and appending the files the programs keep their data and logs in, so that
// something else put in a file's place (a FIFO, a device, a folder) is refused at once
// instead of blocking the program or being read without end.
namespace platform::RegularFile {

// The largest data file read whole (profile files, CustomCommands.ini).
inline constexpr qint64 SizeLimit = 16 * 1024 * 1024;

// Whether a symbolic link in the file's place is followed.
enum class Links {
    Follow,    // a file the user names, by a dialog, a command line or a message that names it
    FollowOwn, // a file the suite keeps, such as a profile: only a link ProtectedLinks lets through
    Refuse,    // a file the suite finds in its own folders: the link itself is refused
};

// The whole contents of a regular file. Raises 53 when there is no such file, 75 for
// anything that is not a regular file (a link that is not followed included) or cannot be
// read, 7 for a file larger than `limit`; the error's detail names the file and says why.
// Never opens a device or waits for a FIFO's writer.
QByteArray read(const QString &path, qint64 limit = SizeLimit, Links links = Links::Follow);

// A regular file read in pieces, for one too large to be held whole: opened and checked as
// read() opens and checks it, and read at given places up to `limit` bytes from its start.
class Reader {
public:
    // Raises as read() does.
    explicit Reader(const QString &path, qint64 limit = SizeLimit);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Its size when it was opened.
    qint64 size() const { return m_size; }
    // Up to `length` bytes from `offset`, fewer only where the file ends. Raises 75 when the
    // file cannot be read, 7 for bytes beyond the limit.
    QByteArray readAt(qint64 offset, qint64 length) const;

private:
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_limit;
};

// Appends `bytes` to the regular file at `path`, creating it when missing, in one write
// under an exclusive lock of the file. A symbolic link is not followed, and a file that is
// not regular is not opened: both raise 75, as does a file or folder the user may not write;
// a missing folder raises 76, any other failure to open 57. A failed write raises 61 and
// takes back what it had written. The file keeps its owner, its permissions and its inode.
void append(const QString &path, QByteArrayView bytes);

} // namespace platform::RegularFile
