#include "tallyhub/queue/JobFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace tallyhub::JobFolder {

namespace {

constexpr QDir::Filters EveryFile = QDir::Files | QDir::Hidden | QDir::System;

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
    for (const QString &name : QDir(folder).entryList(EveryFile, QDir::Unsorted)) {
        if (match.match(name).hasMatch())
            names.append(name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QFile::encodeName(a) < QFile::encodeName(b); });
    return names;
}

QStringList messageFiles(const QString &folder)
{
    static const QRegularExpression messageFile(QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.qv*")),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList names = files(folder, QStringLiteral("*.qv*"));
    names.removeIf([](const QString &name) {
        const QString suffix = QString::fromLatin1(CompressedCopySuffix);
        return name.endsWith(suffix, Qt::CaseInsensitive) && messageFile.match(name.chopped(suffix.size())).hasMatch();
    });
    return names;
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
