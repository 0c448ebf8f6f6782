#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace kickstand_tests {

// The wizard's files as they are shipped, from the source tree.
inline QString shippedFile(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../kickstand/data/") + name);
}

inline QByteArray shippedBytes(const QString &name)
{
    QFile file(shippedFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the shipped file into the folder, as an installation does.
inline bool install(const QString &name, const QString &folder)
{
    const QString target = QDir(folder).filePath(name);
    QFile::remove(target);
    return QFile::copy(shippedFile(name), target) &&
           QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace kickstand_tests
