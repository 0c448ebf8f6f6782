#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

namespace platform::icons {

// What a build-time tool makes, written to `path`; false, having said so, when it cannot be.
inline bool writeToolOutput(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace platform::icons
