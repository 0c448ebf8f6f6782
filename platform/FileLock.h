#pragma once

#include "platform/RunTimeError.h"

#include <QString>

#include <chrono>
#include <optional>

namespace platform {

// The exclusive advisory lock a program holds while it reads, changes and writes back a file
// that several programs change, or the shared one a program holds while it only reads it, so
// that it never reads between a writer's reading and writing back. It is flock() on a lock
// file beside that file,
// "<file>.writelock", which is left in place: the file itself is replaced by a rename, which
// would leave a lock on the old file behind. The system lets go of the lock however its holder
// ends, so the lock of a killed program is free at once. The lock file is its user's alone
// (mode 0600, never opened through a link), so no other user can hold it.
class FileLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{10'000};

    // Exclusive: no other holder at all. Shared: other shared holders, but no exclusive one.
    enum class Mode { Exclusive, Shared };

    // Takes the exclusive lock of `lockedFile`, waiting up to `wait` while another holds it.
    explicit FileLock(const QString &lockedFile, std::chrono::milliseconds wait = DefaultWait);
    // Takes the lock of `lockedFile` in `mode`, waiting up to `wait` while a holder bars it.
    FileLock(const QString &lockedFile, Mode mode, std::chrono::milliseconds wait = DefaultWait);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool isLocked() const { return m_fd >= 0; }
    // Why it is not held: 70 when another still held it after the wait; 75 or 76 when the
    // lock file could not be opened or created, is not a regular file or belongs to another
    // user, with a description that names the lock file.
    const std::optional<RunTimeError> &error() const { return m_error; }

    static QString lockFileOf(const QString &lockedFile);

private:
    int m_fd = -1;
    std::optional<RunTimeError> m_error;
};

} // namespace platform
