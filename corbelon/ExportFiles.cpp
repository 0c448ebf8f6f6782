#include "corbelon/ExportFiles.h"

#include "platform/RunTimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corbelon::ExportFiles {

QString find(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList matches = dir.entryList({name}, QDir::Files | QDir::Hidden, QDir::Name);
    return matches.isEmpty() ? QString() : dir.filePath(matches.first());
}

QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::RunTimeError(platform::RunTimeError::PathFileAccess,
                                     QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw platform::RunTimeError(platform::RunTimeError::PathFileAccess,
                                     QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    return bytes;
}

} // namespace corbelon::ExportFiles
