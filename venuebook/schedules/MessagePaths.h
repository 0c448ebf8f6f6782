#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace venuebook::schedules {

// A chosen message file as a message record names it: the folder up to and including the
// last "/" or "\", and the file name after it. Both keep their letter case: the file system
// tells names apart by it.
struct MessagePath {
    QByteArray folder;
    QByteArray fileName;

    friend bool operator==(const MessagePath &, const MessagePath &) = default;
};

MessagePath splitMessagePath(const QString &path);

// Every chosen file, ordered by file name (ascending byte order).
QList<MessagePath> messagePaths(const QStringList &chosen);

} // namespace venuebook::schedules
