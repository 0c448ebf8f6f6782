#pragma once

#include <QString>

// Whether a symbolic link may be followed to read or write the file it leads to. A link that
// another user planted, or could swap, would turn a write of the user's own data onto any
// file the user owns, so a link is followed only when it belongs to the user (or to the
// system) and lies in a folder no other user can change: one only the user (or the system)
// can write, or one whose sticky bit keeps others from renaming or removing what is not
// theirs. It is the kernel's protected-link rule, made stricter for folders others may write.
namespace platform::ProtectedLinks {

struct Resolved {
    QString path;    // where the links lead: `path` itself when it is no link
    QString refusal; // empty, or why a link on the way is not followed, naming the link
};

// Follows the links at `path`, each in turn, as long as each may be followed. The folders on
// the way to `path` are taken as they are; only the links at its end are checked.
Resolved resolve(const QString &path);

} // namespace platform::ProtectedLinks
