#include "tallyhub/queue/JobFolder.h"

#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace tallyhub::JobFolder {

namespace {

constexpr QDir::Filters EveryFile = QDir::Files | QDir::Hidden | QDir::System;
// A job's files are regular files: a FIFO, a device, a socket or a link in a job folder is
// none of the job's.
constexpr QDir::Filters RegularFiles = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
const QString MessageFiles = QStringLiteral("*.qv*");

// A deflated copy: a message file's name with the suffix appended.
bool isCompressedCopy(const QString &name)
{
    static const QRegularExpression messageFile(QRegularExpression::wildcardToRegularExpression(MessageFiles),
                                                QRegularExpression::CaseInsensitiveOption);
    const QLatin1String suffix(CompressedCopySuffix);
    return name.endsWith(suffix, Qt::CaseInsensitive) && messageFile.match(name.chopped(suffix.size())).hasMatch();
}

} // namespace

QString path(const QString &installFolder, int jobNumber)
{
    return QDir(installFolder).filePath(QString::number(jobNumber));
}

QStringList files(const QString &folder, const QString &pattern)
{
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString &name : QDir(folder).entryList(RegularFiles, QDir::Unsorted)) {
        if (match.match(name).hasMatch())
            names.append(name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QFile::encodeName(a) < QFile::encodeName(b); });
    return names;
}

QStringList messageFiles(const QString &folder)
{
    QStringList names = files(folder, MessageFiles);
    names.removeIf([](const QString &name) { return isCompressedCopy(name); });
    return names;
}

void removeOrphanedCopies(const QString &folder)
{
    const QDir dir(folder);
    const QLatin1String suffix(CompressedCopySuffix);
    for (const QString &name : files(folder, QStringLiteral("*") + suffix)) {
        if (isCompressedCopy(name) && !QFileInfo::exists(dir.filePath(name.chopped(suffix.size()))))
            QFile::remove(dir.filePath(name));
    }
}

std::optional<QByteArray> readFile(const QString &path, qint64 cap, QString *failure)
{
    try {
        // A job folder holds the files the site manager wrote there: a link in it was put there by
        // someone else.
        return platform::RegularFile::read(path, cap, platform::RegularFile::Links::Refuse);
    } catch (const platform::RunTimeError &error) {
        if (failure)
            *failure = error.description();
        return std::nullopt;
    }
}

bool remove(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return true;
    for (const QString &name : dir.entryList(EveryFile))
        dir.remove(name);
    if (!dir.rmdir(dir.absolutePath())) {
        qWarning("Tallyhub: the job folder %s could not be removed.", qPrintable(QDir::toNativeSeparators(folder)));
        return false;
    }
    return true;
}

} // namespace tallyhub::JobFolder
