#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A folder that only this user can enter, for the sockets by which the programs find each
// other: $XDG_RUNTIME_DIR when it is set and is such a folder, else "tarselink-channel" in the
// user's cache folder ($XDG_CACHE_HOME, else ~/.cache), made with mode 0700 when missing.
// A folder that is not a directory of this user's with mode 0700 (for the cache folder's one
// also a symbolic link, or a cache folder others may write to) is passed over, never repaired:
// somebody else may already have put something in it.
struct PrivateRuntimeFolder {
    QString path;        // empty when neither folder will do
    QStringList refused; // each folder passed over, with the reason

    static PrivateRuntimeFolder locate();

    // Why `path` will not do: empty when it is a directory of this user's with mode 0700.
    static QString problemWith(const QString &path, bool followLink);
};

} // namespace platform
