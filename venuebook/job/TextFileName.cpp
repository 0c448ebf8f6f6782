#include "venuebook/job/TextFileName.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace venuebook::job {

namespace {

const QString TextFileExtension = QStringLiteral(".qvt");

} // namespace

std::optional<QString> textFileName(QByteArrayView messageFileName)
{
    const qsizetype folderEnd = std::max(messageFileName.lastIndexOf('/'), messageFileName.lastIndexOf('\\'));
    QByteArrayView stem = messageFileName.sliced(folderEnd + 1);
    if (const qsizetype dot = stem.lastIndexOf('.'); dot >= 0)
        stem = stem.first(dot);
    if (stem.isEmpty() || stem == ".." || stem == ".")
        return std::nullopt;
    return platform::Cp1252::toUnicode(stem) + TextFileExtension;
}

QString uniqueTextFileName(JobState &job, const QString &name)
{
    QString given = name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.first(dot);
    const QString extension = dot < 0 ? QString() : name.sliced(dot);
    for (int number = 2; job.textFileNames.contains(given.toLower()); ++number)
        given = stem + QLatin1Char('_') + QString::number(number) + extension;
    job.textFileNames.insert(given.toLower());
    return given;
}

} // namespace venuebook::job
