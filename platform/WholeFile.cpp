#include "platform/WholeFile.h"

#include <QSaveFile>

namespace platform::WholeFile {

QString write(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Flushed before the commit: commit() renames the temporary file over the old one even
    // when the last of its buffer could not be written.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        const QString why = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("The disk is full: the file could not be written whole.");
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace platform::WholeFile
